/*
 * Supplies the default ease curve and applies either a curve or a named ease to a tween, never
 * both.
 */
#include "ui/widgets/tweens/TweenEasing.h"

namespace xgame::XGUI {

engine::Curve DefaultEaseCurve() {
    return engine::Curve({{.time = 0, .value = 0}, {.time = 3, .value = 40}});
}

engine::TweenPtr EaseTween(const engine::TweenPtr& tween, bool byCurve, const engine::Curve& curve,
                           engine::Ease ease) {
    return byCurve ? tween->SetCurve(curve) : tween->SetEase(ease);
}

}  // namespace xgame::XGUI
