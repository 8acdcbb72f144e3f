/*
 * Sets up a part's animator: loads its controller, wraps it in an override controller and puts the
 * part's action clips into named slots. Start parks the skeleton away from its place and runs Load
 * as a routine on the avatar; this awaits LoadController, then LoadClips, which applies the clips
 * and brings the skeleton back. The routines hold the part weakly and carry a run number, and ask
 * Current after their waits whether they still count. Loaded clips and the controller are owned
 * here until Release gives them back.
 */
#include "scene/avatar/AvatarPartAnimation.h"

#include "assets/AssetCache.h"
#include "assets/AssetUtility.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "scene/avatar/XAvatar.h"
#include "scene/avatar/XAvatarPart.h"

namespace xgame {

using namespace AssetManagement;
using engine::Ref;
using engine::SceneNode;

namespace {

std::string Without(std::string text, std::string_view part) {
    // The search goes on from where text was cut, so a match formed by the joined ends from there
    // on is removed too. The part to remove must not be empty, or the loop would not end.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

}  // namespace

bool AvatarPartAnimation::SetActionNames(const std::optional<std::vector<std::string>>& names) {
    // An absent list and an empty one differ: Start does nothing without a list, but sets up the
    // controller for an empty one.
    if (names == m_ActionNames) return false;
    m_ActionNames = names;
    return true;
}

void AvatarPartAnimation::Start(XAvatarPart& part) {
    const Ref<SceneNode>& skeleton = part.GetSkeletonSceneNode();
    const Ref<XAvatar>& avatar = part.GetXAvatar();
    if (part.GetSkeletonAsset().empty() || !m_ActionNames || !skeleton || !avatar) return;
    m_Animator = &skeleton->GetOrAddComponent<engine::Animator>();
    m_Animator->SetCullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
    // Both "hero_tpose.preset" and "hero_skl.preset" give "hero", from which LoadClips makes clip
    // names such as "hero_idle.anim".
    m_SklName = Without(Without(part.GetSkeletonAsset(), "_tpose.preset"), "_skl.preset");
    if (m_ControllerAssetName.empty()) return;
    // A set-up that is still running, or has finished, gives way to this one.
    Release();
    // From here on Current returns null to the routines of earlier runs, which then stop at their
    // next check.
    const unsigned run = ++m_Run;
    // The skeleton waits at this height while the clips load; LoadClips sets it back to zero once
    // they are applied.
    skeleton->GetTransform().SetLocalPosition({0, kParkedHeight, 0});
    part.ShowTrails(false);
    // On an avatar that does not run, the skeleton stays parked.
    if (avatar->IsActiveAndEnabled()) {
        avatar->StartRoutine(Load(engine::Share(part), run, skeleton));
    }
}

AvatarPartAnimation* AvatarPartAnimation::Current(const std::shared_ptr<XAvatarPart>& part,
                                                  unsigned run, const Ref<SceneNode>& skeleton) {
    // A run is outdated when the part is gone, when Start has begun another, or when the part has
    // a different skeleton. Callers must ask again after each wait instead of keeping the pointer
    // across it.
    if (!part || part->GetAnimation().m_Run != run || part->GetSkeletonSceneNode() != skeleton) {
        return nullptr;
    }
    return &part->GetAnimation();
}

engine::Routine AvatarPartAnimation::Load(Part part, unsigned run, Ref<SceneNode> skeleton) {
    co_await LoadController(part, run, skeleton);
    const AvatarPartAnimation* animation = Current(part.lock(), run, skeleton);
    // Without an override controller there are no slots to fill, so the clips are not loaded.
    if (!animation || !animation->m_OverrideController) co_return;
    co_await LoadClips(part, run, skeleton);
}

engine::Routine AvatarPartAnimation::LoadController(Part part, unsigned run,
                                                    Ref<SceneNode> skeleton) {
    std::string name;
    if (const AvatarPartAnimation* animation = Current(part.lock(), run, skeleton)) {
        // The name is copied because the part may change or vanish while the routine waits.
        name = animation->m_ControllerAssetName;
    }
    auto controller = AssetCache::GetRawObject<engine::RuntimeAnimatorController>(name);
    if (!controller) {
        const auto loader = AssetUtility::LoadAsset<engine::RuntimeAnimatorController>(name);
        if (!loader) co_return;
        co_await loader;
        if (!loader->GetError().empty()) co_return;
        controller = loader->GetRawObject<engine::RuntimeAnimatorController>();
    }
    if (!controller) co_return;
    AvatarPartAnimation* animation = Current(part.lock(), run, skeleton);
    // The run was overtaken during the load, so nobody will keep this controller, and it is given
    // back here.
    if (!animation) co_return AssetUtility::DestroyAsset(controller);
    animation->TakeController(controller);
}

void AvatarPartAnimation::TakeController(const Ref<engine::RuntimeAnimatorController>& controller) {
    m_Controller = controller;
    if (!m_OverrideController) {
        m_OverrideController = engine::MakeAsset<engine::AnimatorOverrideController>();
    }
    // The override controller is made once, but wraps whichever controller the part names now.
    if (m_OverrideController->GetBase() != controller) m_OverrideController->SetBase(controller);
    if (m_Animator) m_Animator->SetController(m_OverrideController);
    if (!m_ClipOverrides) {
        // The count is read after SetBase, because the slots come from the controller being
        // wrapped.
        m_ClipOverrides =
            std::make_shared<AnimationClipOverrides>(m_OverrideController->GetOverridesCount());
    }
    // Filled on each run, since Release empties the list and a new base may bring other slots;
    // PutClip keeps clips just for slots found here.
    m_ClipOverrides->Fill(*m_OverrideController);
}

engine::Routine AvatarPartAnimation::LoadClips(Part part, unsigned run, Ref<SceneNode> skeleton) {
    enum class Pending { None, Other, Action };
    std::vector<std::string> names;
    std::string sklName;
    int clipCount = 0;
    if (const AvatarPartAnimation* animation = Current(part.lock(), run, skeleton)) {
        names = animation->m_ActionNames.value_or(std::vector<std::string>());
        sklName = animation->m_SklName;
        clipCount = animation->m_OverrideController->GetOverridesCount();
    }
    // Each name fills the next motion slot, unless a marker before it named another slot.
    int step = 0;
    int otherNum = 0;
    Pending pending = Pending::None;
    // The slot count limits how many entries are read, and the markers "other" and "action" count
    // as entries. The comparison is between an unsigned and a signed number, hence cmp_less.
    for (std::size_t i = 0; i < names.size() && std::cmp_less(i, clipCount); ++i) {
        // The names idle, other, hit, action, wave, run fill motion_1 with idle, other_1 with hit,
        // action with wave and motion_2 with run; step ends at 2.
        std::string slot = "motion_" + std::to_string(step + 1);
        if (pending == Pending::Action) slot = "action";
        if (pending == Pending::Other) slot = "other_" + std::to_string(otherNum);
        if (names[i] == "other") {
            ++otherNum;
            pending = Pending::Other;
            continue;
        }
        if (names[i] == "action") {
            pending = Pending::Action;
            continue;
        }
        const std::string clipName = engine::Format("{0}_{1}.anim", sklName, names[i]);
        if (!AssetUtility::Contains(clipName)) {
            // A clip that is not listed uses up the marker before it, so the next name goes to a
            // motion slot again.
            pending = Pending::None;
            continue;
        }
        auto clip = AssetCache::GetRawObject<engine::AnimationClip>(clipName);
        if (!clip) {
            if (const auto loader = AssetUtility::LoadAsset<engine::AnimationClip>(clipName)) {
                co_await loader;
                if (loader->GetError().empty())
                    clip = loader->GetRawObject<engine::AnimationClip>();
            }
        }
        // Loading may have waited, so the part is looked up anew; if the run is outdated, the clip
        // has no owner yet and is given back here.
        AvatarPartAnimation* animation = Current(part.lock(), run, skeleton);
        if (!animation) {
            if (clip) AssetUtility::DestroyAsset(clip);
            co_return;
        }
        if (clip) {
            // Advanced only for a clip that was loaded into a motion slot, so a failed load leaves
            // no gap: the next name takes the same number.
            if (pending == Pending::None) ++step;
            animation->PutClip(slot, clip);
        }
        pending = Pending::None;
    }
    if (AvatarPartAnimation* animation = Current(part.lock(), run, skeleton)) {
        // The clips are applied together after the loop, so the controller takes one change
        // instead of one for each clip.
        animation->m_OverrideController->ApplyOverrides(animation->m_ClipOverrides->GetPairs());
        if (const auto& animator = animation->m_Animator) {
            animator->Rebind();
            // Tells the state machine how many motion clips were loaded; "other" and "action"
            // clips are not counted.
            if (animator->IsActiveAndEnabled()) animator->SetInteger("step", step);
        }
    } else {
        co_return;
    }
    // The skeleton returns a frame after the rebind, the trails follow after kTrailDelay so that
    // they do not draw the jump from the parked height, and the sway bones after kSwayDelay. Each
    // wait is followed by a check, as a newer run may have parked the skeleton again.
    co_await engine::NextFrame();
    if (!Current(part.lock(), run, skeleton)) co_return;
    skeleton->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    co_await engine::Seconds(kTrailDelay);
    if (!Current(part.lock(), run, skeleton)) co_return;
    part.lock()->ShowTrails(true);
    co_await engine::Seconds(kSwayDelay);
    if (Current(part.lock(), run, skeleton)) part.lock()->SwayBoneEnabled(true);
}

void AvatarPartAnimation::PutClip(const std::string& slot, const Ref<engine::AnimationClip>& clip) {
    // A clip that no slot keeps, or that replaces another, goes back at once: only what the list
    // holds is given back on release.
    if (!m_ClipOverrides->Contains(slot)) return AssetUtility::DestroyAsset(clip);
    if (const auto old = m_ClipOverrides->Get(slot)) AssetUtility::DestroyAsset(old);
    m_ClipOverrides->Set(slot, clip);
}

void AvatarPartAnimation::Release() {
    if (m_ClipOverrides) {
        for (const auto& pair : m_ClipOverrides->GetPairs()) {
            // Only clips that the asset cache knows are given back; other replacements in the list
            // are merely dropped.
            if (pair.overrideClip && AssetCache::ContainsRawObject(pair.overrideClip)) {
                AssetUtility::DestroyAsset(pair.overrideClip);
            }
        }
        m_ClipOverrides->Clear();
    }
    if (m_OverrideController) {
        auto pairs = m_OverrideController->GetOverrides();
        // The override controller outlives this call, so its replacements are set to null, lest it
        // go on referring to clips just given back.
        for (auto& pair : pairs) pair.overrideClip = nullptr;
        m_OverrideController->ApplyOverrides(pairs);
    }
    // The member is emptied as the controller is taken out, so a second Release does not give it
    // back twice.
    if (const auto controller = std::exchange(m_Controller, nullptr)) {
        AssetUtility::DestroyAsset(controller);
    }
}

void AvatarPartAnimation::Play(const std::string& stateName, const std::string& setType,
                               const std::string& anim) {
    if (!m_Animator) return;
    // An empty type plays the state directly; "Trigger" ignores the state name and sets the
    // trigger named by anim; other types do nothing.
    if (setType.empty()) {
        m_Animator->Play(stateName, 0);
    } else if (setType == "Trigger") {
        m_Animator->SetTrigger(anim);
    }
}

}  // namespace xgame
