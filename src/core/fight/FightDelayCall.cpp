#include "core/fight/FightDelayCall.h"

#include <algorithm>
#include <exception>

#include "core/fight/FightIds.h"
#include "core/fight/FtTime.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace xgame::XGame::Fight::Util {
namespace {

struct DelayCalls {
    std::vector<FtDelyCall> maplist;
    /// Each entry's `callTime`, side by side, so that a pass runs through those not yet due
    /// without touching the entries themselves.
    std::vector<float> dueTimes;
    int localIndex = 1;
    std::vector<int> needRemove;
    /// Passes under way, and the callbacks deleted during them, which may be the one running.
    int passes = 0;
    std::vector<ActionX<>> deleted;
};

DelayCalls& Calls() {
    return engine::Immortal<DelayCalls>();
}

struct FixedCalls {
    std::vector<FightFixedUpdateUtil::FramCall> maplist;
    int localIndex = 1;
};

FixedCalls& Fixed() {
    return engine::Immortal<FixedCalls>();
}

/// The first index from `index` on whose entry is due at `time`, or the end.
std::size_t NextDue(const std::vector<float>& dueTimes, std::size_t index, float time) {
    // Most are not due: look at a block of them at once, without a branch for each.
    constexpr std::size_t kBlock = 16;
    const float* due = dueTimes.data();
    while (index + kBlock <= dueTimes.size()) {
        bool isAnyDue = false;
        for (std::size_t i = 0; i < kBlock; ++i) isAnyDue |= !(time < due[index + i]);
        if (isAnyDue) break;
        index += kBlock;
    }
    while (index < dueTimes.size() && time < due[index]) ++index;
    return index;
}

/// Takes out the entries queued in `needRemove`, with their due times.
void RemoveQueued(DelayCalls& state) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < state.maplist.size(); ++i) {
        if (std::ranges::find(state.needRemove, state.maplist[i].id) != state.needRemove.end()) {
            continue;
        }
        if (kept != i) {
            state.maplist[kept] = std::move(state.maplist[i]);
            state.dueTimes[kept] = state.dueTimes[i];
        }
        ++kept;
    }
    state.maplist.resize(kept);
    state.dueTimes.resize(kept);
}

/// The entry with that id, looked for first where it was.
FtDelyCall* Find(std::vector<FtDelyCall>& calls, std::size_t index, int id) {
    if (index < calls.size() && calls[index].id == id) return &calls[index];
    const auto found = std::ranges::find(calls, id, &FtDelyCall::id);
    return found == calls.end() ? nullptr : &*found;
}

}  // namespace

int FightDelayCall::GetLocalId() {
    return NextFightId(Calls().localIndex);
}

int FightDelayCall::DelayCall(ActionX<> actio, float inteval, int loopNum) {
    if (!actio) return 0;
    const int id = GetLocalId();
    const float interval = inteval <= 0 ? 0.1f : inteval;
    const float callTime = static_cast<float>(FtTime::ClockNow()) + interval;
    DelayCalls& state = Calls();
    state.maplist.push_back({.id = id,
                             .callTime = callTime,
                             .intervalTime = interval,
                             .loopNum = loopNum,
                             .loop = loopNum <= 0,
                             .callFun = std::move(actio)});
    state.dueTimes.push_back(callTime);
    return id;
}

void FightDelayCall::Delete(int gid) {
    if (gid == 0) return;
    DelayCalls& state = Calls();
    const auto found = std::ranges::find(state.maplist, gid, &FtDelyCall::id);
    if (found == state.maplist.end()) return;
    if (state.passes > 0) state.deleted.push_back(std::move(found->callFun));
    state.dueTimes.erase(state.dueTimes.begin() + (found - state.maplist.begin()));
    state.maplist.erase(found);
}

void FightDelayCall::Update(float time) {
    DelayCalls& state = Calls();
    state.needRemove.clear();
    // By index over the live list, which calls may change. The callbacks of entries deleted
    // during the pass wait for its end, so a call never outlives its own callback.
    ++state.passes;
    const struct PassEnd {
        DelayCalls& state;
        ~PassEnd() {
            if (--state.passes == 0) state.deleted.clear();
        }
    } passEnd{state};
    for (std::size_t index = NextDue(state.dueTimes, 0, time); index < state.maplist.size();
         index = NextDue(state.dueTimes, index + 1, time)) {
        const FtDelyCall& entry = state.maplist[index];
        const int id = entry.id;
        bool hasFailed = false;
        try {
            if (entry.lone) {
                entry.lone();
            } else {
                entry.callFun.CallKept();
            }
        } catch (const std::exception& error) {
            engine::LogError(error.what());
            hasFailed = true;
        }
        FtDelyCall* armed = Find(state.maplist, index, id);
        if (hasFailed) state.needRemove.push_back(id);
        if (!armed) continue;
        if (!armed->loop && --armed->loopNum <= 0) {
            state.needRemove.push_back(id);
        } else {
            armed->callTime = time + armed->intervalTime;
            state.dueTimes[static_cast<std::size_t>(armed - state.maplist.data())] =
                armed->callTime;
        }
    }
    if (!state.needRemove.empty()) RemoveQueued(state);
}

const std::vector<FtDelyCall>& FightDelayCall::GetMaplist() {
    return Calls().maplist;
}

int FightFixedUpdateUtil::GetLocalId() {
    return NextFightId(Fixed().localIndex);
}

int FightFixedUpdateUtil::AddEvent(ActionX<> actio) {
    if (!actio) return 0;
    const int id = GetLocalId();
    Fixed().maplist.push_back({id, std::move(actio)});
    return id;
}

void FightFixedUpdateUtil::Remove(int gid) {
    if (gid == 0) return;
    auto& calls = Fixed().maplist;
    const auto found = std::ranges::find(calls, gid, &FramCall::id);
    if (found != calls.end()) calls.erase(found);
}

void FightFixedUpdateUtil::Fixedupdate() {
    auto& calls = Fixed().maplist;
    for (std::size_t index = 0; index < calls.size(); ++index) {
        const ActionX<> call = calls[index].callFun;
        call();
    }
}

const std::vector<FightFixedUpdateUtil::FramCall>& FightFixedUpdateUtil::GetMaplist() {
    return Fixed().maplist;
}

}  // namespace xgame::XGame::Fight::Util
