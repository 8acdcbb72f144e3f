#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Waitable.h"
#include "engine/math/Curve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType { Restart, Yoyo };

/// A change spread over time; `Tweens` makes and runs them. It dies silently with its target.
class Tween : public Waitable {
public:
    /// Each returns the tween, for chaining.
    TweenPtr SetEase(Ease ease) { return Set(m_Ease, ease); }
    /// The curve's whole length is stretched over the duration. It takes the place of the ease.
    TweenPtr SetCurve(const Curve& curve) { return Set(m_Curve, curve); }
    TweenPtr SetDelay(float seconds) { return Set(m_Delay, seconds > 0 ? seconds : 0); }
    /// 0 plays once, like 1, and -1 for ever.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenPtr SetUnscaled(bool unscaled) { return Set(m_Unscaled, unscaled); }
    TweenPtr OnComplete(const Callback<void()>& handler) { return Set(m_OnComplete, handler); }
    TweenPtr Pause() { return Set(m_Paused, true); }
    TweenPtr Play() { return Set(m_Paused, false); }

    /// With `complete`, a tween that has an end first jumps to it.
    void Kill(bool complete = false);
    bool IsActive() const { return !m_Killed && !m_Target.IsGone(); }
    bool IsPending() override { return IsActive(); }

protected:
    Tween(const Owner& target, float duration, Ease ease);

    /// Runs once, when the delay has passed.
    virtual void Begin() {}
    virtual void Apply(float progress) = 0;
    /// Runs when a step passes over the end of a loop, with the progress at that end.
    virtual void EndLoop(float /*progress*/) {}
    /// Drops everything that could keep scripts' objects alive.
    virtual void Release() { m_OnComplete = nullptr; }
    /// Plays it again from the start of its delay, with its settings but without the completion
    /// handler, which its end dropped. For a tween whose `Release` keeps what it needs to run, so
    /// that an owner that plays the same change over and over makes it only once.
    TweenPtr Replay();
    virtual int KillTarget(const Owner& target, bool complete);

    float m_Duration;

private:
    friend class Sequence;
    friend class Tweens;

    template <class T>
    TweenPtr Set(T& field, const T& value) {
        field = value;
        return Share(*this);
    }

    double GetEndTime() const;
    /// `time` counts the delay too.
    void Seek(double time);
    float GetProgress(double loop, float fraction) const;

    Owner m_Target;
    Ease m_Ease;
    Curve m_Curve;
    float m_Delay = 0;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    Callback<void()> m_OnComplete;
    double m_Time = 0;
    double m_Loop = 0;
    bool m_Unscaled = false;
    bool m_Paused = false;
    bool m_Begun = false;
    bool m_AtEnd = false;
    bool m_Killed = false;
    bool m_InSequence = false;
    /// In the list of running tweens, which drops the killed ones at the end of a frame.
    bool m_IsListed = false;
};

}  // namespace engine
