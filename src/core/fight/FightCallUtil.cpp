#include "core/fight/FightCallUtil.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/fight/FightIds.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/world/Time.h"

namespace xgame::XGame::Fight::Util {

namespace {

void Call(const FFramCall& entry, float deltaTime, float time) {
    if (entry.lone) {
        entry.lone(deltaTime, time);
    } else {
        entry.callFun.CallKept(deltaTime, time);
    }
}

}  // namespace

int FightCallUtil::GetLocalId() {
    return NextFightId(m_LocalIndex);
}

int FightCallUtil::AddEvent(Callback actio, bool safe) {
    if (!actio) return 0;
    const int id = GetLocalId();
    m_Maplist.push_back({.id = id, .safe = safe, .callFun = std::move(actio)});
    return id;
}

int FightCallUtil::NextFrameCall(Callback actio) {
    if (!actio) return 0;
    const int id = GetLocalId();
    m_Maplist.push_back({.id = id,
                         .safe = true,
                         .nextframeNum = engine::Time::FrameCount() + 1,
                         .type = FFramCall::kLaterFrame,
                         .callFun = std::move(actio)});
    return id;
}

void FightCallUtil::Remove(int gid) {
    if (gid == 0) return;
    const auto found = std::ranges::find(m_Maplist, gid, &FFramCall::id);
    if (found != m_Maplist.end()) Erase(found);
}

void FightCallUtil::Remove2(const Callback& actio) {
    for (auto entry = m_Maplist.begin(); entry != m_Maplist.end();) {
        if (entry->callFun.IsSameAs(actio)) {
            Erase(entry);
        } else {
            ++entry;
        }
    }
}

void FightCallUtil::Erase(std::vector<FFramCall>::iterator entry) {
    if (m_Passes > 0) m_Removed.push_back(std::move(entry->callFun));
    m_Maplist.erase(entry);
}

void FightCallUtil::Update(float deltaTime, float time) {
    const int frameCount = engine::Time::FrameCount();
    // By index over the live list: calls may add and remove entries, which moves them in memory.
    // The callbacks of removed entries wait for the end of the pass, so a call never outlives its
    // own callback.
    ++m_Passes;
    const struct PassEnd {
        FightCallUtil& list;
        ~PassEnd() {
            if (--list.m_Passes == 0) list.m_Removed.clear();
        }
    } passEnd{*this};
    for (std::size_t index = 0; index < m_Maplist.size();) {
        const FFramCall& entry = m_Maplist[index];
        const int id = entry.id;
        if (!entry.safe) {
            Call(entry, deltaTime, time);
            ++index;
            continue;
        }
        if (entry.type != FFramCall::kEveryFrame &&
            (entry.type != FFramCall::kLaterFrame || entry.nextframeNum >= frameCount)) {
            ++index;
            continue;
        }
        const bool isOnce = entry.type == FFramCall::kLaterFrame;
        try {
            Call(entry, deltaTime, time);
        } catch (const std::exception& error) {
            engine::LogError(std::string("[FightCallUtil]  Update -> invoke error") + error.what());
            index = RemoveAfterCall(index, id);
            continue;
        }
        index = isOnce ? RemoveAfterCall(index, id) : index + 1;
    }
}

std::size_t FightCallUtil::RemoveAfterCall(std::size_t index, int id) {
    // The call may have moved its own entry, or removed it.
    if (index < m_Maplist.size() && m_Maplist[index].id == id) {
        Erase(m_Maplist.begin() + static_cast<std::ptrdiff_t>(index));
        return index;
    }
    const auto found = std::ranges::find(m_Maplist, id, &FFramCall::id);
    if (found == m_Maplist.end()) return index;
    const auto position = static_cast<std::size_t>(found - m_Maplist.begin());
    Erase(found);
    return position;
}

FightFrameUtil& FightFrameUtil::Instance() {
    return engine::Immortal<FightFrameUtil>();
}

FightLateFrame& FightLateFrame::Instance() {
    return engine::Immortal<FightLateFrame>();
}

}  // namespace xgame::XGame::Fight::Util
