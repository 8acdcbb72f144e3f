/*
 * Averages the frame rate over intervals and calls OnEvent when it has stayed below LowFrame for
 * kLowFrameWait seconds. UpdateEx does both and is to be called once a frame; C++ and scripts
 * share the one instance that Shared makes on first use.
 */
#include "fight/FDeltaFPS.h"

#include <cmath>

#include "engine/base/Immortal.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace xgame {
namespace {

/// Real seconds that the rate stays low before each event.
constexpr float kLowFrameWait = 8;

}  // namespace

void FDeltaFPS::Describe(engine::TypeBuilder<FDeltaFPS>& type) {
    type.Property<&FDeltaFPS::Shared>("Instance")
        .Method<&FDeltaFPS::UpdateEx>("UpdateEx(deltaTime, time)")
        .Field<&FDeltaFPS::OnEvent>("OnEvent")
        .Field<&FDeltaFPS::UpdateInterval>("UpdateInterval")
        .Field<&FDeltaFPS::Accum>("Accum")
        .Field<&FDeltaFPS::Frames>("Frames")
        .Field<&FDeltaFPS::Timeleft>("Timeleft")
        .Field<&FDeltaFPS::Fps>("Fps")
        .Field<&FDeltaFPS::LowFrame>("LowFrame");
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
    Timeleft -= deltaTime;
    // Multiplying by the time scale undoes it in a scaled deltaTime: at scale 2, a frame of 0.04
    // counts as 50 per second.
    Accum += Time::GetScale() / deltaTime;
    ++Frames;
    if (Timeleft <= 0) {
        // The mean of the frames' rates, rounded down: 50 and 61 give 55.
        Fps = std::floor(Accum / static_cast<float>(Frames));
        Timeleft = UpdateInterval;
        Accum = 0;
        Frames = 0;
    }
    if (Fps >= static_cast<float>(LowFrame)) {
        FrameLowTime = 0;
        return;
    }
    const auto now = static_cast<float>(Time::UnscaledNow());
    // Zero means that no low spell is being timed. The event sets it back to zero, so a rate that
    // stays low must last the full wait again before the next event.
    if (FrameLowTime == 0) FrameLowTime = now;
    if (now - FrameLowTime >= kLowFrameWait) {
        FrameLowTime = 0;
        CallChangeEvent();
    }
}

// Starts a new interval but leaves Fps and FrameLowTime as they are.
void FDeltaFPS::Reset() {
    Accum = 0;
    Frames = 0;
    Timeleft = UpdateInterval;
}

void FDeltaFPS::CallChangeEvent() {
    OnEvent();
}

}  // namespace xgame
