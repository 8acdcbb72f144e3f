#pragma once

#include "engine/math/Curve.h"
#include "engine/tween/Tween.h"

namespace xgame::XGUI {

/// The ease curve that the tween components start with: from 0 at 0 s to 40 at 3 s.
engine::Curve DefaultEaseCurve();

/// Eases the tween by the curve when `byCurve`, else by `ease`; returns the tween.
engine::TweenPtr EaseTween(const engine::TweenPtr& tween, bool byCurve, const engine::Curve& curve,
                           engine::Ease ease);

}  // namespace xgame::XGUI
