/*
 * Maps playing time onto a clip and sends the events that a step of time passes. SendEvents cuts
 * the step into laps of the clip's length, and SendBetween sends the events within one lap's span.
 * A false from SendBetween ends the whole step at once.
 */
#include "engine/animation/ClipTime.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"
#include "engine/world/SceneNode.h"

namespace engine {
namespace {

/// Bounds the laps that one step can send events for, when a frame is long and a clip short.
constexpr int kMaxLaps = 4;

bool SendBetween(const AnimationClip& clip, float from, float to, bool includesFrom,
                 SceneNode& node) {
    const Ref<SceneNode> alive = &node;
    for (const AnimationEvent& event : clip.GetEvents()) {
        const bool isAfterFrom = includesFrom ? event.time >= from : event.time > from;
        if (!isAfterFrom || event.time > to) continue;
        node.SendMessage(event.functionName, event.text);
        // The reference is tested first, so the node is asked whether it is active only while it
        // is still there.
        if (!alive || !node.IsActiveInHierarchy()) return false;
    }
    return true;
}

}  // namespace

float PlayingLength(const AnimationClip* clip) {
    // The result is above zero, so SendEvents can divide by it.
    return clip && clip->GetLength() > 0 ? clip->GetLength() : 1.0f;
}

bool Repeats(WrapMode mode) {
    return mode == WrapMode::Loop || mode == WrapMode::PingPong;
}

float WrapTime(float time, float length, WrapMode mode) {
    if (mode == WrapMode::Loop) return Repeat(time, length);
    if (mode == WrapMode::PingPong) return PingPong(time, length);
    return Clamp(time, 0.0f, length);
}

bool SendEvents(const AnimationClip& clip, float from, float to, WrapMode mode, SceneNode& node) {
    if (clip.GetEvents().empty() || !(to > from)) return true;
    const float length = PlayingLength(&clip);
    if (!Repeats(mode)) return SendBetween(clip, from, std::min(to, length), false, node);
    const float firstLap = std::floor(from / length);
    // With length 2, playing from 1.5 to 4.5 gives laps = 2 and the spans 1.5 to 2, 0 to 2 and 0
    // to 0.5. Taking the minimum before the cast also keeps a huge quotient out of the int.
    const int laps =
        static_cast<int>(std::min(std::floor(to / length) - firstLap, float{kMaxLaps}));
    for (int lap = 0; lap <= laps; ++lap) {
        const float start = (firstLap + static_cast<float>(lap)) * length;
        const float lapFrom = lap == 0 ? from - start : 0;
        const float lapTo = lap == laps ? std::min(to - start, length) : length;
        // A ping-pong lap that runs backwards passes the same events in the same span.
        const bool isBackwards =
            mode == WrapMode::PingPong && std::fmod(firstLap + static_cast<float>(lap), 2.0f) != 0;
        // Mirrors the span on a backward lap: with length 2, playing from 2.5 to 3 moves from 1.5
        // down to 1, which becomes the span 1 to 1.5.
        const float a = isBackwards ? length - lapTo : lapFrom;
        const float b = isBackwards ? length - lapFrom : lapTo;
        // A forward lap entered during this step includes its start, so that an event at 0 is sent
        // as the clip comes round. A step that begins there leaves it out, as the step before has
        // sent it.
        if (!SendBetween(clip, a, b, lap > 0 && !isBackwards, node)) return false;
    }
    return true;
}

}  // namespace engine
