#pragma once

#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/tween/Tweens.h"

namespace xgame::XGUI {

/// Tweens a canvas group's alpha. The group is the tween's target, so killing its tweens stops it.
inline engine::TweenPtr FadeGroup(engine::CanvasGroup& group, float alpha, float seconds) {
    return engine::Tweens::To(
        &group, [&group] { return group.GetAlpha(); },
        [&group](float value) { group.SetAlpha(value); }, alpha, seconds);
}

}  // namespace xgame::XGUI
