#include "core/timers/TimerManager.h"

#include <set>

#include "core/Service.h"
#include "engine/base/Numbers.h"
#include "engine/world/WorldMarshal.h"

namespace xgame {
namespace {

struct Registry {
    int lastId = 99;
    TimerManager::Timers active;
    TimerManager::Timers added;
    std::set<int> removed;
};

Registry& Registered() {
    return engine::Immortal<Registry>();
}

void ApplyChanges(Registry& timers) {
    timers.active.merge(timers.added);
    for (const int id : std::exchange(timers.removed, {})) {
        if (const auto entry = timers.active.extract(id)) entry.mapped()->Clear();
    }
}

}  // namespace

void TimerManager::Describe(engine::TypeBuilder<TimerManager>& type) {
    type.Function<&AddTimer>("AddTimer(tick, interval, durationCount, delay, runBackground)", 0, 0,
                             false)
        .Function<&AddFrame>("AddFrame(tick, interval, durationCount, delay, runBackground)", 0, 0,
                             false)
        .Function<&DelTimer>("DelTimer(id)")
        .Function<&ResetStart>("ResetStart(id)")
        .Function<&AddCoroutine>("AddCoroutine(routine)")
        .Property<&Instance>("Instance")
        .Property<&TimerManager::GetAllTimer>("AllTimer");
}

TimerManager& TimerManager::Instance() {
    return Service<TimerManager>::Get({"TimerManager"});
}

int TimerManager::AddTimer(Tick tick, float interval, int durationCount, float delay,
                           bool runBackground) {
    return Add(std::move(tick),
               {Timer::TimerType::NORM, interval, durationCount, delay, runBackground});
}

int TimerManager::AddFrame(Tick tick, float interval, int durationCount, float delay,
                           bool runBackground) {
    return Add(std::move(tick),
               {Timer::TimerType::FRAME, interval, durationCount, delay, runBackground});
}

int TimerManager::Add(Tick tick, const Timer::Plan& plan) {
    Instance();
    const int id = engine::NextId(Registered().lastId);
    Registered().added[id] = std::make_shared<Timer>(id, std::move(tick), plan);
    return id;
}

void TimerManager::DelTimer(int id) {
    Registry& timers = Registered();
    if (timers.active.contains(id)) timers.removed.insert(id);
    timers.added.erase(id);
}

int TimerManager::ResetStart(int id) {
    const auto found = Registered().active.find(id);
    if (found == Registered().active.end()) return kNoTimer;
    found->second->ResetStart();
    return id;
}

engine::Routine TimerManager::AddCoroutine(engine::Routine routine) {
    return Instance().StartRoutine(std::move(routine));
}

const TimerManager::Timers& TimerManager::GetAllTimer() const {
    return Registered().active;
}

void TimerManager::OnFrame() {
    Registry& timers = Registered();
    ApplyChanges(timers);
    // By id rather than by iterator: a callback may destroy this host, which empties the map.
    for (auto next = timers.active.begin(); next != timers.active.end();) {
        const auto [id, timer] = *next;
        const bool hasReturned = engine::Guarded([&] { timer->Advance(); });
        if (timer->IsDestory()) timers.removed.insert(id);
        if (!hasReturned) return;
        next = timers.active.upper_bound(id);
    }
}

void TimerManager::OnDestroy() {
    Registry& timers = Registered();
    timers.active.merge(timers.added);
    for (const auto& [id, timer] : std::exchange(timers.active, {})) timer->Clear();
}

}  // namespace xgame
