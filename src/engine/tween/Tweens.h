#pragma once

#include <functional>

#include "engine/tween/Sequence.h"

namespace engine {

/// Makes and runs tweens. A tween's functions are called only while its target lives.
class Tweens {
public:
    using Step = std::function<void(float progress)>;

    /// `begin` runs after the delay, and returns what each update then does.
    static TweenPtr Custom(const Owner& target, float duration, std::function<Step()> begin);

    /// From what `get` gives after the delay to exactly `end`: a number, vector or colour.
    template <class T, class Get, class Set>
    static TweenPtr To(const Owner& target, Get get, Set set, T end, float duration) {
        return Custom(target, duration, [=]() -> Step {
            return [start = T(get()), set, end](float progress) {
                set(progress == 1 ? end : start + (end - start) * progress);
            };
        });
    }

    static TweenPtr DelayedCall(const Owner& target, float seconds, const Callback<void()>& call);
    static std::shared_ptr<Sequence> MakeSequence(const Owner& target = {});

    /// Also reaches into sequences. Returns how many were killed.
    static int Kill(const Owner& target, bool complete = false);
    static void KillAll();

    /// The world calls it once a frame. An error is logged, and kills the tween that raised it.
    static void Advance(float scaledSeconds, float unscaledSeconds);

private:
    friend class Tween;

    template <class T>
    static std::shared_ptr<T> Run(std::shared_ptr<T> tween);
};

}  // namespace engine
