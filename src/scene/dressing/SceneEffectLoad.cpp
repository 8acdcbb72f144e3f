/*
 * Requests a named effect template at start and clones it straight under this node when it
 * arrives. The original and the clone are kept in separate members, and only the original goes
 * back through ReleaseDressing.
 */
#include "scene/dressing/SceneEffectLoad.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "scene/dressing/DressingLoad.h"
#include "scene/story/XSInterface.h"

namespace xgame {

void SceneEffectLoad::Describe(engine::TypeBuilder<SceneEffectLoad>& type) {
    using S = SceneEffectLoad;
    type.Stored<&S::m_PresetName>("presetName")
        .Stored<&S::m_InstanceSceneNode>("m_InstanceSceneNode")
        .Stored<&S::m_RawSceneNode>("m_RawSceneNode")
        .Stored<&S::m_IsDestroy>("m_IsDestroy");
}

void SceneEffectLoad::OnStart() {
    if (!XSInterface::s_GameInterface || m_PresetName.empty()) return;
    AddTemplateEnding(m_PresetName);
    LoadDressing(m_PresetName, engine::Ref<SceneEffectLoad>(this),
                 [this](engine::Ref<engine::SceneNode> piece) { Place(piece); });
}

void SceneEffectLoad::Place(const engine::Ref<engine::SceneNode>& piece) {
    // A load can finish after OnDestroy has run; the piece is then given back at once, as no later
    // call here would release it.
    if (m_IsDestroy) return ReleaseDressing(piece);
    m_RawSceneNode = piece;
    m_InstanceSceneNode = piece->Clone(&GetTransform());
}

void SceneEffectLoad::OnDestroy() {
    m_IsDestroy = true;
    ReleaseDressing(std::exchange(m_RawSceneNode, nullptr));
}

}  // namespace xgame
