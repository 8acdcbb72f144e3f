#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/world/Routine.h"
#include "engine/world/SceneNode.h"
#include "scene/avatar/AnimationClipOverrides.h"

namespace engine {
class Animator;
}

namespace xgame {

class XAvatarPart;

/// How an avatar part's skeleton animates: through a controller template shared by many
/// characters, whose placeholder clips ("motion_1", "other_1", "action" ...) are replaced by this
/// character's own, named after the skeleton's template and the actions that scripts list. Until
/// they are in place the skeleton waits out of sight.
///
/// Each set-up runs on the avatar component and gives way to a later one; whatever clips and
/// controller it took go back when the skeleton does, and the override controller, which the part
/// keeps for its next skeleton, forgets them.
class AvatarPartAnimation {
public:
    /// Where a skeleton waits, out of sight, for its clips.
    static constexpr float kParkedHeight = -5000;
    static constexpr float kTrailDelay = 1;
    static constexpr float kSwayDelay = 2;

    const std::string& GetControllerAssetName() const { return m_ControllerAssetName; }
    void SetControllerAssetName(std::string name) { m_ControllerAssetName = std::move(name); }
    const std::optional<std::vector<std::string>>& GetActionNames() const { return m_ActionNames; }
    /// False when they are the same.
    bool SetActionNames(const std::optional<std::vector<std::string>>& names);

    /// Starts the set-up for the part's current skeleton.
    void Start(XAvatarPart& part);
    /// Gives back the clips and the controller of the skeleton that goes.
    void Release();
    /// An empty `setType` plays the state; "Trigger" sets the trigger `anim`.
    void Play(const std::string& stateName, const std::string& setType, const std::string& anim);

    const engine::Ref<engine::Animator>& GetAnimator() const { return m_Animator; }
    const engine::Ref<engine::AnimatorOverrideController>& GetOverrideController() const {
        return m_OverrideController;
    }
    const std::shared_ptr<AnimationClipOverrides>& GetClipOverrides() const {
        return m_ClipOverrides;
    }

private:
    using Part = std::weak_ptr<XAvatarPart>;

    static engine::Routine Load(Part part, unsigned run, engine::Ref<engine::SceneNode> skeleton);
    static engine::Routine LoadController(Part part, unsigned run,
                                          engine::Ref<engine::SceneNode> skeleton);
    static engine::Routine LoadClips(Part part, unsigned run,
                                     engine::Ref<engine::SceneNode> skeleton);
    /// The animation of the part, while the set-up `run` for that skeleton is its latest.
    static AvatarPartAnimation* Current(const std::shared_ptr<XAvatarPart>& part, unsigned run,
                                        const engine::Ref<engine::SceneNode>& skeleton);
    void TakeController(const engine::Ref<engine::RuntimeAnimatorController>& controller);
    void PutClip(const std::string& slot, const engine::Ref<engine::AnimationClip>& clip);

    /// The skeleton's template name without its suffix: the first half of its clips' names.
    std::string m_SklName;
    std::string m_ControllerAssetName;
    std::optional<std::vector<std::string>> m_ActionNames;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::RuntimeAnimatorController> m_Controller;
    engine::Ref<engine::AnimatorOverrideController> m_OverrideController;
    std::shared_ptr<AnimationClipOverrides> m_ClipOverrides;
    /// Counts the set-ups; only the latest may finish.
    unsigned m_Run = 0;
};

}  // namespace xgame
