/*
 * Keeps the game's clocks and decides when fixed steps are due. Beginning a frame advances scaled,
 * unscaled and stepped time together; fixed time then catches up in whole steps. The real clock
 * and the date come from the system until stepping is switched on, and from the summed frame times
 * afterwards. The values that other threads may read are atomic or constant, the rest are plain.
 */
#include "engine/world/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/base/Immortal.h"
#include "engine/math/Scalar.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

/// A longer hitch does not make the game jump further.
constexpr float kMaxDelta = 1.0f / 3;
constexpr float kSmoothing = 0.2f;
constexpr float kMaxScale = 100;
constexpr float kMinFixedDelta = 0.001f;
constexpr int kMaxFixedStepsBehind = 200;

template <class Clock>
double SecondsOn() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

struct Clocks {
    // The epoch of a steady clock is arbitrary, so real time is measured from this reading.
    const double origin = SecondsOn<std::chrono::steady_clock>();
    std::atomic<bool> isStepped = false;
    std::atomic<double> stepped = 0;
    // Added to the raw date, so setting the date leaves the system clock alone.
    std::atomic<double> dateOffset = 0;
    std::atomic<int> frameCount = 0;
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float smoothDelta = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
};

Clocks& TheClocks() {
    return Immortal<Clocks>();
}

double RawDate() {
    const Clocks& clocks = TheClocks();
    return clocks.isStepped ? clocks.stepped.load() : SecondsOn<std::chrono::system_clock>();
}

}  // namespace

void Time::Describe(TypeBuilder<Time>& type) {
    type.Property<&Time::Now>("now")
        .Property<&Time::UnscaledNow>("unscaledNow")
        .Property<&Time::RealNow>("realNow")
        .Property<&Time::UnixNow>("unixNow")
        .Property<&Time::Delta>("delta")
        .Property<&Time::UnscaledDelta>("unscaledDelta")
        .Property<&Time::SmoothDelta>("smoothDelta")
        .Property<&Time::FrameCount>("frameCount")
        .Property<&Time::GetScale, &Time::SetScale>("scale")
        .Property<&Time::GetFixedDelta, &Time::SetFixedDelta>("fixedDelta");
}

double Time::Now() {
    return TheClocks().now;
}

double Time::FixedNow() {
    return TheClocks().fixedNow;
}

double Time::UnscaledNow() {
    return TheClocks().unscaledNow;
}

double Time::RealNow() {
    const Clocks& clocks = TheClocks();
    if (clocks.isStepped) return clocks.stepped;
    return SecondsOn<std::chrono::steady_clock>() - clocks.origin;
}

double Time::UnixNow() {
    return RawDate() + TheClocks().dateOffset;
}

float Time::Delta() {
    return TheClocks().delta;
}

float Time::UnscaledDelta() {
    return TheClocks().unscaledDelta;
}

float Time::SmoothDelta() {
    return TheClocks().smoothDelta;
}

int Time::FrameCount() {
    return TheClocks().frameCount;
}

float Time::GetScale() {
    return TheClocks().scale;
}

void Time::SetScale(float scale) {
    // Zero, negative values and NaN all give 0, which stops game time.
    TheClocks().scale = scale > 0 ? std::min(scale, kMaxScale) : 0;
}

float Time::GetFixedDelta() {
    return TheClocks().fixedDelta;
}

void Time::SetFixedDelta(float seconds) {
    // Written so that NaN also falls back to the minimum. A step of zero would keep
    // `TakeFixedStep` from ever catching up.
    TheClocks().fixedDelta = seconds > kMinFixedDelta ? seconds : kMinFixedDelta;
}

void Time::UseSteppedClock() {
    // Read before the switch, because the raw date changes its source there. The new offset then
    // lets the date continue from the same value.
    const double date = UnixNow();
    TheClocks().isStepped = true;
    SetUnixNow(date);
}

void Time::SetUnixNow(double seconds) {
    TheClocks().dateOffset = seconds - RawDate();
}

void Time::BeginFrame(float elapsed) {
    Clocks& clocks = TheClocks();
    clocks.unscaledDelta = elapsed;
    // The cap is applied before the scale: a hitch of 2 s at scale 1 moves the game by 1/3 s.
    // Stepped frames count in full.
    clocks.delta = (clocks.isStepped ? elapsed : std::min(elapsed, kMaxDelta)) * clocks.scale;
    // The first frame takes its delta unsmoothed. Later ones move a fifth of the way: from 0.020
    // towards 0.030 gives 0.022.
    clocks.smoothDelta = Lerp(clocks.smoothDelta, clocks.delta, clocks.frameCount ? kSmoothing : 1);
    clocks.now += clocks.delta;
    clocks.unscaledNow += elapsed;
    clocks.stepped += elapsed;
    // Drops the fixed steps that are too far behind: at 0.02 s a step, fixed time trails by 4 s at
    // most.
    clocks.fixedNow =
        std::max(clocks.fixedNow, clocks.now - kMaxFixedStepsBehind * clocks.fixedDelta);
    ++clocks.frameCount;
}

bool Time::TakeFixedStep() {
    Clocks& clocks = TheClocks();
    // With game time at 0.05 and steps of 0.02, two steps are taken and the third is refused; the
    // remaining 0.01 s counts towards the next frame.
    if (clocks.fixedNow + clocks.fixedDelta > clocks.now + kTolerance) return false;
    clocks.fixedNow += clocks.fixedDelta;
    return true;
}

}  // namespace engine
