#pragma once

#include <vector>

#include "core/fight/ActionX.h"

namespace xgame::XGame::Fight::Util {

/// One delayed call.
struct FtDelyCall {
    int id = 0;
    /// When it is due, on the fight clock.
    float callTime = 0;
    float intervalTime = 0;
    /// Firings left.
    int loopNum = 0;
    /// Repeats for ever.
    bool loop = false;
    ActionX<> callFun;
    /// `callFun`'s one handler when it can be called directly.
    ActionX<>::Lone lone = callFun.GetLone();
};

/// Delayed and repeating calls on the fight clock, fired by the fight driver in the order they
/// were made.
///
/// An entry fires at most once a pass and is armed again from the pass's time, so a late one does
/// not catch up. A call may make and delete entries, its own too; an error is logged and ends the
/// entry.
class FightDelayCall {
public:
    /// The next id: never 0, and 2 at first.
    static int GetLocalId();
    /// Calls `actio` after `inteval` seconds (0.1 when it is not positive), `loopNum` times or, for
    /// 0 or less, until deleted. Returns the id, or 0 and nothing for an empty callback.
    static int DelayCall(ActionX<> actio, float inteval, int loopNum);
    /// 0 deletes nothing.
    static void Delete(int gid);
    /// One pass at fight time `time`.
    static void Update(float time);

    /// In the order they were made.
    static const std::vector<FtDelyCall>& GetMaplist();
};

/// A list of calls for the fixed step, with the ids of the frame lists. The fight driver does not
/// run it.
class FightFixedUpdateUtil {
public:
    struct FramCall {
        int id = 0;
        ActionX<> callFun;
    };

    static int GetLocalId();
    /// Returns the id, or 0 and nothing for an empty callback.
    static int AddEvent(ActionX<> actio);
    /// 0 removes nothing.
    static void Remove(int gid);
    /// Calls every entry in order.
    static void Fixedupdate();

    static const std::vector<FramCall>& GetMaplist();
};

}  // namespace xgame::XGame::Fight::Util
