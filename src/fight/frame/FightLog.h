#pragma once

#include <string>

namespace xgame::fight {

/// The start of every error text of the fight, which the game's log readers look for.
inline constexpr const char* kFightError = "【战斗】 ";

/// Logs an error of the fight.
void LogFightError(const std::string& text);

}  // namespace xgame::fight
