/*
 * Measures the frame rate from the steps it is handed and raises an event when the rate stays low.
 * Each sampled frame adds to running sums, whose mean becomes the rate when the period runs out;
 * the last rate is then checked on every sampled frame, not just at a period's end.
 */
#include "fight/frame/FDeltaFPS.h"

#include <cmath>

#include "engine/base/Immortal.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace xgame::fight {
namespace {

/// Real seconds that the rate stays low before each event.
constexpr float kLowFrameWait = 8;

}  // namespace

void FDeltaFPS::Describe(engine::TypeBuilder<FDeltaFPS>& type) {
    type.Property<&FDeltaFPS::Shared>("Instance")
        .Method<&FDeltaFPS::UpdateEx>("UpdateEx(deltaTime, time)")
        .Field<&FDeltaFPS::onEvent>("OnEvent")
        .Field<&FDeltaFPS::updateInterval>("UpdateInterval")
        .Field<&FDeltaFPS::accum>("Accum")
        .Field<&FDeltaFPS::frames>("Frames")
        .Field<&FDeltaFPS::timeleft>("Timeleft")
        .Field<&FDeltaFPS::fps>("Fps")
        .Field<&FDeltaFPS::lowFrame>("LowFrame");
}

FDeltaFPS& FDeltaFPS::Instance() {
    return *Shared();
}

std::shared_ptr<FDeltaFPS> FDeltaFPS::Shared() {
    auto& made = engine::Immortal<std::shared_ptr<FDeltaFPS>>();
    if (!made) made = std::make_shared<FDeltaFPS>();
    return made;
}

void FDeltaFPS::UpdateEx(float deltaTime, [[maybe_unused]] float time) {
    using engine::Time;
    // A frame of no time has no rate.
    if (deltaTime <= 0) return;
    timeleft -= deltaTime;
    // With a scaled step this gives the real rate: at scale 0.5, a step of 0.025 gives 20.
    accum += Time::GetScale() / deltaTime;
    ++frames;
    // `timeleft` starts at 0, so the first sampled frame already yields a rate.
    if (timeleft <= 0) {
        // Rounded down, so a mean of 14.9 counts as 14.
        fps = std::floor(accum / static_cast<float>(frames));
        timeleft = updateInterval;
        accum = 0;
        frames = 0;
    }
    if (fps >= static_cast<float>(lowFrame)) {
        frameLowTime = 0;
        return;
    }
    const auto now = static_cast<float>(Time::UnscaledNow());
    // Zero means that no wait is running.
    if (frameLowTime == 0) frameLowTime = now;
    if (now - frameLowTime >= kLowFrameWait) {
        frameLowTime = 0;
        CallChangeEvent();
    }
}

void FDeltaFPS::Reset() {
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

void FDeltaFPS::CallChangeEvent() {
    onEvent();
}

}  // namespace xgame::fight
