#pragma once

#include <vector>

#include "core/fight/ActionX.h"

namespace xgame::XGame::Fight::Util {

/// One entry of a frame-call list.
struct FFramCall {
    /// Called every frame.
    static constexpr int kEveryFrame = 1;
    /// Called once, on a later frame.
    static constexpr int kLaterFrame = 2;

    int id = 0;
    /// Whether the list catches the callback's error, logs it and drops the entry.
    bool safe = false;
    int nextframeNum = 0;
    int type = kEveryFrame;
    ActionX<float, float> callFun;
    /// `callFun`'s one handler when it can be called directly, which most frame calls can.
    ActionX<float, float>::Lone lone = callFun.GetLone();
};

/// A list of calls made each frame with (deltaTime, time), in the order they were added.
///
/// A call may add and remove entries, its own too: what is added during a pass runs in that pass,
/// and a removal moves later entries down one place, so the entry after a removed one waits for
/// the next frame. An entry's callback is held for the length of its call.
class FightCallUtil {
public:
    using Callback = ActionX<float, float>;

    FightCallUtil() = default;
    FightCallUtil(const FightCallUtil&) = delete;
    FightCallUtil& operator=(const FightCallUtil&) = delete;

    /// The next id: never 0, and 2 at first.
    int GetLocalId();
    /// Calls `actio` every frame from the next pass on; 0, and nothing, for an empty callback. An
    /// error of a `safe` call is logged and drops the entry; any other ends the pass.
    int AddEvent(Callback actio, bool safe);
    /// Calls `actio` once, in the second frame after this one; 0 for an empty callback.
    int NextFrameCall(Callback actio);
    /// Removes the entry with that id; 0 removes nothing.
    void Remove(int gid);
    /// Removes every entry whose callback has the same handlers as `actio`.
    void Remove2(const Callback& actio);

    /// One pass over the list.
    void Update(float deltaTime, float time);

    const std::vector<FFramCall>& GetMaplist() const { return m_Maplist; }

private:
    /// Where the walk goes on after the entry at `index` with `id` ends its call.
    std::size_t RemoveAfterCall(std::size_t index, int id);
    /// Takes the entry out; during a pass its callback is kept until the pass ends, since it may
    /// be the one being called.
    void Erase(std::vector<FFramCall>::iterator entry);

    std::vector<FFramCall> m_Maplist;
    int m_LocalIndex = 1;
    int m_Passes = 0;
    std::vector<Callback> m_Removed;
};

/// The frame calls made before the fight's Lua frame function: entities and effect loaders.
class FightFrameUtil : public FightCallUtil {
public:
    static FightFrameUtil& Instance();
};

/// The frame calls made after the fight's Lua frame function.
class FightLateFrame : public FightCallUtil {
public:
    static FightLateFrame& Instance();
};

}  // namespace xgame::XGame::Fight::Util
