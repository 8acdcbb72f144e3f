#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/script/Describable.h"
#include "scene/avatar/AvatarPartType.h"

namespace engine {
class RuntimeAnimatorController;
class SceneNode;
}  // namespace engine

namespace xgame {

/// One part of a cut-scene character, as its template describes it. Kept apart from the story
/// avatar so that the game interface can hand one out without knowing the avatar.
struct StoryAvatarPartInfo {
    static void Describe(engine::TypeBuilder<StoryAvatarPartInfo>& type);

    using AvatarPartType = xgame::AvatarPartType;

    AvatarPartType ptype = AvatarPartType::None;
    /// The part whose skeleton this one hangs on.
    AvatarPartType attType = AvatarPartType::None;
    std::optional<std::string> attBoneName;
    engine::Ref<engine::SceneNode> sklPreset;
    engine::Ref<engine::SceneNode> meshPreset;
    engine::Ref<engine::SceneNode> boneEffect;
    engine::Ref<engine::RuntimeAnimatorController> controller;
    /// Takes the skeleton and mesh templates of the main player avatar instead.
    bool isCopyMain = false;
};

}  // namespace xgame
