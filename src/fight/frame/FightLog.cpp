/*
 * Logs a fight error with the common prefix before its text.
 */
#include "fight/frame/FightLog.h"

#include "engine/base/Log.h"

namespace xgame::fight {

void LogFightError(const std::string& text) {
    engine::LogError(kFightError + text);
}

}  // namespace xgame::fight
