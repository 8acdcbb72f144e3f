/*
 * Turns nodes to face right or left by their local rotation, and measures the offset between two
 * nodes with height left out.
 */
#include "core/nodes/MathTool.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace xgame {

using engine::Transform;

constexpr float kHalfTurn = 180;

void MathTool::Describe(engine::TypeBuilder<MathTool>& type) {
    type.Property<&kPiDivide180>("piDivide180")
        .Function<&IsFacingRight>("IsFacingRight(node)")
        .Function<&FacingRight>("FacingRight(node)")
        .Function<&FacingLeft>("FacingLeft(node)")
        .Function<&GetVector2>("GetVector2(point)")
        .Function<&GetDistance>("GetDistance(a, b)")
        .Function<&GetDirection>("GetDirection(a, b)");
}

bool MathTool::IsFacingRight(const Transform& node) {
    // FacingRight's angle of 0 passes and FacingLeft's 180 does not.
    return node.GetLocalEulerAngles().y <= 0;
}

void MathTool::FacingRight(Transform& node) {
    // Clears the x and z angles as well, as FacingLeft does.
    node.SetLocalEulerAngles({});
}

void MathTool::FacingLeft(Transform& node) {
    node.SetLocalEulerAngles({0, kHalfTurn, 0});
}

float MathTool::GetDistance(const Transform& a, const Transform& b) {
    return GetDirection(a, b).Length();
}

engine::Vector2 MathTool::GetDirection(const Transform& a, const Transform& b) {
    // Height is dropped before GetDistance takes the length: from (0, 0, 0) to (3, 10, 4) the
    // direction is (3, 4) and the distance 5.
    return GetVector2(b.GetPosition() - a.GetPosition());
}

}  // namespace xgame
