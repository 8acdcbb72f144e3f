/*
 * Runs every listed tween from one shared list, which Advance walks once a frame. Run puts a new
 * or replayed tween on that list. Killing only marks a tween; the sweep at the end of Advance
 * takes it off, together with tweens that have since joined a sequence. m_IsListed records whether
 * a tween is still on the list, and has to change along with it.
 */
#include "engine/tween/Tweens.h"

#include <stdexcept>

#include "engine/base/Immortal.h"
#include "engine/base/WalkList.h"
#include "engine/world/Time.h"
#include "engine/world/World.h"

namespace engine {
namespace {

class CustomTween final : public Tween {
public:
    CustomTween(const Owner& target, float duration, std::function<Tweens::Step()> begin)
        : Tween(target, duration, Ease::Unset), m_Begin(std::move(begin)) {}

private:
    void Begin() override {
        // Emptying m_Begin as it is called lets go of what the function captured once the step has
        // been made.
        m_Step = std::make_shared<Tweens::Step>(std::exchange(m_Begin, nullptr)());
    }
    void Apply(float progress) override {
        // The copy survives a kill from inside the step.
        if (const auto step = m_Step) (*step)(progress);
    }
    void Release() override {
        Tween::Release();
        m_Begin = nullptr;
        m_Step = nullptr;
    }

    std::function<Tweens::Step()> m_Begin;
    std::shared_ptr<Tweens::Step> m_Step;
};

/// Joins the frame when the first tween is made.
struct RunningTweens : WalkList<TweenPtr> {
    RunningTweens() {
        World::On(World::Phase::Animate).Add([] {
            Tweens::Advance(Time::Delta(), Time::UnscaledDelta());
        });
        World::On(World::Phase::Shutdown).Add(Tweens::KillAll);
    }
};

WalkList<TweenPtr>& Running() {
    return Immortal<RunningTweens>();
}

}  // namespace

template <class T>
std::shared_ptr<T> Tweens::Run(std::shared_ptr<T> tween) {
    tween->m_IsListed = true;
    Running().Add(tween);
    return tween;
}

TweenPtr Tween::Replay() {
    if (m_InSequence) throw std::logic_error("a tween in a sequence plays with the sequence");
    Kill();
    m_OnComplete = nullptr;
    m_Time = 0;
    m_Loop = 0;
    m_Begun = false;
    m_AtEnd = false;
    m_Killed = false;
    // A tween killed since the last sweep is still on the list. Adding it again would make Advance
    // step it twice a frame.
    return m_IsListed ? Share(*this) : Tweens::Run(Share(*this));
}

TweenPtr Tweens::Custom(const Owner& target, float duration, std::function<Step()> begin) {
    return Run(std::make_shared<CustomTween>(target, duration, std::move(begin)));
}

TweenPtr Tweens::DelayedCall(const Owner& target, float seconds, const Callback<void()>& call) {
    return MakeSequence(target)->AppendInterval(seconds)->OnComplete(call);
}

std::shared_ptr<Sequence> Tweens::MakeSequence(const Owner& target) {
    return Run(std::make_shared<Sequence>(target));
}

int Tweens::Kill(const Owner& target, bool complete) {
    // The empty owner stands for nobody, so it matches nothing, rather than every tween without a
    // target.
    if (target == Owner()) return 0;
    int killed = 0;
    // The loop holds a copy of each pointer, so the tween outlives whatever its own kill sets off.
    for (const TweenPtr tween : Running()) killed += tween->KillTarget(target, complete);
    return killed;
}

void Tweens::KillAll() {
    for (const TweenPtr tween : Running()) tween->Kill();
}

void Tweens::Advance(float scaledSeconds, float unscaledSeconds) {
    for (const TweenPtr tween : Running()) {
        // The sequence moves its own tweens, so stepping one here as well would run it too fast.
        if (tween->m_InSequence) continue;
        const float seconds = tween->m_Unscaled ? unscaledSeconds : scaledSeconds;
        // A paused tween is not moved but stays listed. An error ends only the tween that raised
        // it, and the others still get their step.
        const bool failed =
            !tween->m_Paused && !Guarded([&] { tween->Seek(tween->m_Time + seconds); });
        if (failed || !tween->IsActive()) tween->Kill();
    }
    Running().RemoveIf([](const TweenPtr& tween) {
        const bool isDropped = tween->m_InSequence || tween->m_Killed;
        if (isDropped) tween->m_IsListed = false;
        return isDropped;
    });
}

}  // namespace engine
