#pragma once

#include <map>
#include <memory>

#include "core/timers/Timer.h"
#include "engine/world/Component.h"

namespace xgame {

/// Repeating callbacks by id, and a host for routines that belong to no other component.
///
/// A timer takes part from the next pass on, and leaves at the start of the pass after its end. So
/// one that another's callback deletes can still tick in that pass. An error ends the pass.
class TimerManager : public engine::Component {
public:
    using Tick = Timer::Tick;
    using Timers = std::map<int, std::shared_ptr<Timer>>;

    static constexpr int kNoTimer = -1;

    static void Describe(engine::TypeBuilder<TimerManager>& type);
    static TimerManager& Instance();

    /// Ticks after `delay` real seconds, or after one interval when that is 0, and `durationCount`
    /// times in all; 0 or less is for ever. With `runBackground` it also ends at the first tick
    /// after its planned duration, however many it has missed.
    static int AddTimer(Tick tick, float interval, int durationCount = 0, float delay = 0,
                        bool runBackground = false);
    /// The same in whole frames; the first tick comes after `delay`, and the flag means nothing.
    static int AddFrame(Tick tick, float interval, int durationCount = 0, float delay = 0,
                        bool runBackground = false);

    static void DelTimer(int id);
    /// Arms an active timer again and returns its id, or else `kNoTimer`.
    static int ResetStart(int id);

    static engine::Routine AddCoroutine(engine::Routine routine);

    /// The active timers.
    const Timers& GetAllTimer() const;

private:
    static int Add(Tick tick, const Timer::Plan& plan);

    void OnFrame() override;
    void OnDestroy() override;
};

}  // namespace xgame
