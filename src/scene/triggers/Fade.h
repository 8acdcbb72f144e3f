#pragma once

#include "engine/math/Scalar.h"
#include "engine/world/Time.h"

namespace xgame {

/// One frame of an eased approach: `current` moves towards `goal` by the frame time × `speed`. In
/// single precision the approach stalls just short of the goal, so a frame that takes time but
/// moves nothing lands on the goal itself.
inline float FadeStep(float current, float goal, float speed) {
    const float deltaTime = engine::Time::Delta();
    const float next = engine::Lerp(current, goal, deltaTime * speed);
    return next == current && deltaTime > 0 ? goal : next;
}

}  // namespace xgame
