/*
 * Measures the screen's aspect and keeps a scale and a narrow flag for the rest of the run.
 */
#include "core/helpers/UIAdpat.h"

#include "engine/device/Screen.h"

namespace xgame {
namespace {

constexpr double kNarrowBelow = 1.76;
constexpr float kDesignAspect = 1.7777778f;

float Aspect() {
    const engine::Vector2 size = engine::Screen::GetSize();
    return size.x / size.y;
}

}  // namespace

float UIAdpat::GetAdpTargetScale() {
    // A 1024 by 768 screen gives 1.333 / 1.778, or 0.75.
    static const float s_Scale = Aspect() < kNarrowBelow ? Aspect() / kDesignAspect : 1;
    return s_Scale;
}

bool UIAdpat::IsCanAdpScale() {
    static const bool s_IsNarrow = Aspect() < kNarrowBelow;
    return s_IsNarrow;
}

}  // namespace xgame
