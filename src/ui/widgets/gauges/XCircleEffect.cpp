/*
 * Converts a fill fraction and a radius into the marker's local position and rotation.
 */
#include "ui/widgets/gauges/XCircleEffect.h"

#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {
namespace {

constexpr float kQuarterTurn = engine::kPi / 2;

}  // namespace

void XCircleEffect::Describe(engine::TypeBuilder<XCircleEffect>& type) {
    type.StoredField<&XCircleEffect::isClockwise>("isClockwise")
        .Property<&XCircleEffect::w>("w")
        .Property<&XCircleEffect::x>("x")
        .Property<&XCircleEffect::y>("y")
        .Method<&XCircleEffect::OnFillAmountChange>("OnFillAmountChange(center, fillAmount, r)");
}

void XCircleEffect::OnFillAmountChange(engine::Transform* /*center*/, float fillAmount, float r) {
    // The quarter turn puts fill 0 at the top: theta is -90 degrees, which gives (0, r). Fill 0.25
    // gives theta 0 and the point (r, 0).
    const float theta = fillAmount * 360 * engine::kDegToRad - kQuarterTurn;
    w = -theta;
    x = std::cos(theta) * r;
    y = std::sin(-theta) * r;
    // Mirrors the path, so the marker goes round the other way.
    if (isClockwise) x = -x;
    engine::Transform& marker = GetTransform();
    marker.SetLocalPosition({x, y, marker.GetLocalPosition().z});
    // Points the marker's up axis away from the centre: 0 degrees at (0, r), -90 at (r, 0). It
    // uses the mirrored x, so it has to follow the flip.
    marker.SetLocalEulerAngles({0, 0, std::atan2(-x, y) * engine::kRadToDeg});
}

}  // namespace xgame::XGUI
