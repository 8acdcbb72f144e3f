/*
 * Finds, loads, places and parks the effect template that belongs to a part's instance. Load turns
 * the instance's name into a template name, then takes a parked copy from the pool or starts an
 * asynchronous load; both ways end in Complete, which records the root, hands its children to
 * Attach and fits the quality. Clear reverses this and parks the root under its template name.
 * m_AssetName marks a companion as wanted from the request until Clear, while m_Root is set once
 * an instance exists. m_Request ties a late result to the request that asked for it.
 */
#include "scene/avatar/AvatarBoneEffects.h"

#include <algorithm>

#include "assets/AssetUtility.h"
#include "assets/pools/GopManager.h"
#include "core/nodes/EngineExtension.h"
#include "core/quality/ETQualityAgent.h"
#include "core/quality/QualityCtrlUtilty.h"
#include "core/quality/XEffectVisible.h"
#include "engine/content/Resources.h"
#include "engine/particles/TrailRenderer.h"
#include "scene/avatar/XAvatar.h"
#include "scene/avatar/XAvatarPart.h"

namespace xgame {

using namespace AssetManagement;
using engine::Ref;
using engine::SceneNode;
using engine::Transform;
using Quality = XAvatar::BoneEffQuality;

namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

/// In place, so that a string with room for the result takes no new block.
void Replace(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

SceneNodePool* EffectPool() {
    GopManager* pools = GopManager::Instance();
    return pools ? pools->TryGet(GopManager::AvatarEffect) : nullptr;
}

}  // namespace

AvatarBoneEffects::Companion& AvatarBoneEffects::CompanionOf(const std::string& objName) {
    // Quality changes ask about both instances again and again: that should neither allocate nor
    // make a name anew, nor ask the asset service each time.
    for (Companion& known : m_Companions) {
        if (known.source == objName) return known;
    }
    // The index flips between 0 and 1, so a new name overwrites the entry filled longer ago and
    // the last two names stay known.
    Companion& older = m_Companions[m_OlderCompanion];
    m_OlderCompanion = 1 - m_OlderCompanion;
    older.source = objName;
    older.name = objName;
    // An instance named "Body(Clone)" gets the companion "Body_BoneEffs.preset".
    Replace(older.name, kCloneSuffix, kSuffix);
    return older;
}

void AvatarBoneEffects::ForgetCompanions() {
    for (Companion& known : m_Companions) known.source.clear();
    for (Ref<SceneNode>& instance : m_Unlisted) instance = nullptr;
}

bool AvatarBoneEffects::IsIdle(const Ref<SceneNode>& skeleton, const Ref<SceneNode>& mesh) const {
    const auto isUnlisted = [this](const Ref<SceneNode>& instance) {
        // A missing instance counts as having no companion, so a part with a skeleton but no mesh
        // can be idle too.
        return !instance || instance == m_Unlisted[0] || instance == m_Unlisted[1];
    };
    return m_AssetName.empty() && isUnlisted(skeleton) && isUnlisted(mesh);
}

void AvatarBoneEffects::LoadFor(XAvatarPart& part, const Ref<SceneNode>& instance) {
    // What loading the companion of an instance known to have none comes to. Comparing handles
    // first spares every quality change a look at the instance itself.
    if (instance == m_Unlisted[0] || instance == m_Unlisted[1]) {
        // Null also equals a slot not yet filled. It must not clear, or a part without a mesh
        // would lose the companion just loaded for its skeleton.
        if (instance) Clear();
        return;
    }
    // Load gives false only for a companion that is not listed. A refusal by quality or part type
    // gives true and is not remembered, since it may change while the instance stays the same.
    if (!instance || Load(part, instance->GetName())) return;
    m_Unlisted[m_OlderUnlisted] = instance;
    m_OlderUnlisted = 1 - m_OlderUnlisted;
}

bool AvatarBoneEffects::IsAllowed(const XAvatarPart& part) {
    // The avatar is dereferenced unchecked, so callers must have made sure that the part has one,
    // as Load does.
    const XAvatar& avatar = *part.GetXAvatar();
    const auto& allowed = avatar.partHadEffect;
    // Only the local player's avatars, and other players' outside the UI, are filtered.
    const bool isFiltered = avatar.entityType == 0 || (avatar.entityType == 1 && !part.isUI);
    // A missing or empty list filters nothing; a filled one admits just the part types it names.
    return !isFiltered || !allowed || allowed->empty() ||
           std::ranges::find(*allowed, part.GetPartType()) != allowed->end();
}

bool AvatarBoneEffects::Load(XAvatarPart& part, const std::string& objName) {
    const Ref<XAvatar>& avatar = part.GetXAvatar();
    if (!avatar || avatar->GetBoneEffQuality() == Quality::None || part.noBones) return true;
    const std::string& name = CompanionOf(objName).name;
    // The name is set as soon as a request starts, so asking again while the template still loads
    // does not start a second load.
    if (name == m_AssetName) return true;
    // The old companion goes before the new one is checked, so it does not linger when the new one
    // is refused or not listed.
    Clear();
    if (!IsAllowed(part)) return true;
    if (!AssetUtility::Contains(name)) return false;
    m_AssetName = name;
    avatar->ForgetEffectsIdle();
    // Clear has already advanced the number to outdate earlier loads; this step gives the new load
    // a number of its own.
    const unsigned request = ++m_Request;
    SceneNodePool* pool = EffectPool();
    if (Ref<SceneNode> parked = pool ? pool->Get(name) : nullptr) {
        Transform& transform = parked->GetTransform();
        // A parked instance still has the placement of its last use, so it is put under this
        // avatar's root and reset before Complete moves its children.
        transform.SetParent(&avatar->GetTransform(), false);
        transform.SetLocalPosition(engine::Vector3::Zero());
        transform.SetLocalRotation(engine::Quaternion::Identity());
        transform.SetLocalScale(engine::Vector3::One());
        Complete(part, parked);
        return true;
    }
    LoadTemplate(part, name, request);
    return true;
}

void AvatarBoneEffects::LoadTemplate(XAvatarPart& part, const std::string& name, unsigned request) {
    // Both sources end here, with the instance made under the avatar's root.
    const auto finish = [request](XAvatarPart& owner, bool hasAsset, const auto& instantiate) {
        AvatarBoneEffects& effects = owner.GetBoneEffects();
        const Ref<XAvatar>& target = owner.GetXAvatar();
        if (!target || target->IsDestroyed()) return;
        // Tested ahead of the request number: once effects are switched off, even an outdated
        // result clears what is in place.
        if (target->GetBoneEffQuality() == Quality::None) return effects.Clear();
        // A Clear or a newer Load since the start has advanced m_Request, and the result is
        // dropped before an instance is made of it.
        if (request != effects.m_Request || !hasAsset) return;
        effects.Complete(owner, instantiate(target->GetTransform()));
    };
    const auto self = engine::Share(part);
    if (part.GetXAvatar()->GetLoadType() == XAvatar::LoadType::Resources) {
        const auto load = engine::Resources::LoadAsync(name, engine::TypeOf<SceneNode>());
        // The handler is stored in the load itself, so it holds the load weakly; a shared pointer
        // here would let the load keep itself alive.
        load->onComplete.Add(self, [owner = self.get(), weak = std::weak_ptr(load), finish] {
            const auto done = weak.lock();
            const Ref<SceneNode> asset = done ? done->GetAsset().As<SceneNode>() : nullptr;
            finish(*owner, asset != nullptr,
                   [&](Transform& parent) { return asset->Clone(&parent); });
        });
        return;
    }
    const auto loader = AssetUtility::LoadAsset<SceneNode>(name);
    if (!loader) return;
    loader->onComplete.Add(self, [owner = self.get(), finish](AssetInternalLoader& done) {
        finish(*owner, done.GetError().empty(),
               [&](Transform& parent) { return done.Instantiate<SceneNode>(&parent); });
    });
}

void AvatarBoneEffects::Complete(XAvatarPart& part, const Ref<SceneNode>& root) {
    // The root is set before the avatar is told, so that whoever hears of the change can already
    // ask for it.
    m_Root = root ? &root->GetTransform() : nullptr;
    part.GetXAvatar()->OnEffectChange(engine::Share(part));
    // No instance was made; or the scripts told have cleared it, or asked for another.
    if (!root || m_Root.Get() != &root->GetTransform()) return;
    m_Trails.clear();
    for (auto* trail : root->GetComponentsInChildren<engine::TrailRenderer>(true)) {
        m_Trails.emplace_back(trail);
    }
    Transform& transform = root->GetTransform();
    if (transform.GetChildCount() == 0) return;
    if (Transform* parent = transform.GetParent()) {
        EngineExtension::SetLayer(transform, parent->GetNode().GetLayer(), true);
    }
    if (!m_Children) m_Children.emplace();
    // The children are noted while they are still under the root. Attach moves them to bones, and
    // Clear needs this list to find them again.
    for (const Ref<Transform>& child : transform.GetChildren()) m_Children->push_back(child);
    // This search also has to precede Attach, because the root no longer contains the children
    // afterwards.
    m_RootEffectTiers = root->GetComponentInChildren<XEffectVisible>(true);
    Attach(part);
    ApplyQuality(part);
}

void AvatarBoneEffects::ApplyQuality(const XAvatarPart& part) {
    if (!part.GetXAvatar() || !m_Root) return;
    const QualityAvatar& avatar = *part.GetXAvatar();
    // The agent returned is kept and passed in again at the next quality change.
    m_RootAgent = QualityCtrlUtilty::AvatarEffectQualityCtrl(
        avatar, part.GetPartType(), &m_Root->GetNode(), m_RootEffectTiers.Get(), m_RootAgent.Get(),
        true);
}

void AvatarBoneEffects::QualityUpdate(XAvatarPart& part) {
    const Ref<XAvatar>& avatar = part.GetXAvatar();
    if (!avatar) return;
    // With effects off the companion is parked rather than hidden; a later change to a visible
    // quality finds no root and loads it again.
    if (avatar->GetBoneEffQuality() == Quality::None) return Clear();
    if (!m_Root) {
        // The mesh's companion replaces the skeleton's when there are both.
        LoadFor(part, part.GetSkeletonSceneNode());
        LoadFor(part, part.GetMeshSceneNode());
    }
    if (m_Root && m_Children && !m_Children->empty()) ApplyQuality(part);
}

void AvatarBoneEffects::Attach(XAvatarPart& part) {
    if (!m_Children || m_Children->empty()) return;
    // Trails are off while the children jump to their bones, so that they draw no streak across
    // the way; ShowTrailsLater at the end brings them back.
    ShowTrails(false);
    // The loop runs over a copy, so a change to m_Children during the moves cannot invalidate it.
    const Transforms children = *m_Children;
    for (const Ref<Transform>& child : children) {
        if (!child) continue;
        std::string bone = child->GetNode().GetName();
        // A child named "Hand_boneeff" goes onto the bone "Hand".
        Replace(bone, kChildSuffix, "");
        Ref<Transform> parent = part.GetBone(bone);
        if (!parent) parent = part.GetHangingRoot();
        if (parent) child->SetParent(parent.Get(), false);
    }
    part.ShowTrailsLater();
}

void AvatarBoneEffects::Clear() {
    // Advanced even when nothing is in place, so that a load still on its way is outdated in any
    // case.
    ++m_Request;
    if (m_AssetName.empty()) return;
    m_RootEffectTiers = nullptr;
    m_RootAgent = nullptr;
    if (const Ref<Transform> root = std::exchange(m_Root, nullptr)) {
        m_Trails.clear();
        if (m_Children) {
            for (const Ref<Transform>& child : *m_Children) {
                // The children return from the bones first, so that the pool receives the template
                // whole; otherwise they would stay on the avatar.
                if (child) child->SetParent(root.Get(), false);
            }
            m_Children->clear();
        }
        if (SceneNodePool* pool = EffectPool()) pool->Release(&root->GetNode(), m_AssetName);
    }
    // Cleared last, because the name is the key under which the root was parked just above.
    m_AssetName.clear();
}

void AvatarBoneEffects::ShowTrails(bool visible) const {
    for (const auto& trail : m_Trails) {
        if (trail) trail->SetEnabled(visible);
    }
}

}  // namespace xgame
