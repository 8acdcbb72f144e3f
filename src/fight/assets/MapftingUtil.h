#pragma once

namespace engine {
class Animation;
}

namespace xgame::fight {

/// Helpers of the fight scene's assets.
class MapftingUtil {
public:
    /// Plays every clip of the animation at that speed.
    static void SetAnimationSpeed(engine::Animation& animation, float speed);
};

}  // namespace xgame::fight
