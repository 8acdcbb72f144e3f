#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"

namespace engine {
class Transform;
}

namespace xgame {

/// Facing and distance on the ground plane, which is x and z.
class MathTool {
public:
    static constexpr float kPiDivide180 = 0.017453292f;

    static void Describe(engine::TypeBuilder<MathTool>& type);

    static bool IsFacingRight(const engine::Transform& node);
    static void FacingRight(engine::Transform& node);
    static void FacingLeft(engine::Transform& node);

    static engine::Vector2 GetVector2(engine::Vector3 point) { return {point.x, point.z}; }
    static float GetDistance(const engine::Transform& a, const engine::Transform& b);
    /// From `a` to `b`, not normalised.
    static engine::Vector2 GetDirection(const engine::Transform& a, const engine::Transform& b);
};

}  // namespace xgame
