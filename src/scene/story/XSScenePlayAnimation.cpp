/*
 * Starts the stored clip once, on waking, if FindAnimation yields an animation; otherwise nothing
 * plays and no later attempt is made.
 */
#include "scene/story/XSScenePlayAnimation.h"

#include "engine/animation/Animation.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "scene/story/XSInterface.h"

namespace xgame {
namespace {

constexpr const char* kSceneRootName = "XScene";

}  // namespace

void XSScenePlayAnimation::Describe(engine::TypeBuilder<XSScenePlayAnimation>& type) {
    type.Stored<&XSScenePlayAnimation::m_AnimClipName>("animClipName")
        .Stored<&XSScenePlayAnimation::m_ObjectRelative>("objectRelative");
}

void XSScenePlayAnimation::OnWake() {
    if (engine::Animation* animation = FindAnimation()) animation->Play(m_AnimClipName);
}

engine::Animation* XSScenePlayAnimation::FindAnimation() const {
    // When the interface exists its answer is final: a null from it is returned as it is, without
    // trying the root node. The search by name serves only scenes that run without a game
    // interface.
    if (const auto& game = XSInterface::s_GameInterface) {
        return game->FindXSceneObject<engine::Animation>(m_ObjectRelative);
    }
    engine::SceneNode* root = engine::SceneNode::Find(kSceneRootName);
    if (!root) return nullptr;
    engine::Transform* node = root->GetTransform().Find(m_ObjectRelative);
    return node ? node->GetNode().GetComponent<engine::Animation>() : nullptr;
}

}  // namespace xgame
