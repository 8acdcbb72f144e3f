#pragma once

namespace xgame::XGame::Fight::Util {

/// Ids of frame calls and delayed calls: the one after `last`, wrapping past the largest to the
/// most negative and never 0, which means "no call". The first, after the start value 1, is 2.
constexpr int NextFightId(int& last) {
    last = static_cast<int>(static_cast<unsigned>(last) + 1u);
    if (last == 0) last = 1;
    return last;
}

}  // namespace xgame::XGame::Fight::Util
