/*
 * Gives scripts four log calls. PrintLog appends to a text file, and only when the fight's driver
 * allows it, while the others pass their text on to the log functions.
 */
#include "fight/FightDebug.h"

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/device/AppFolders.h"
#include "engine/script/TypeBuilder.h"
#include "fight/MapFtingPro.h"
#include "fight/frame/FightLog.h"
#include "fight/frame/FightProgram.h"

namespace xgame::fight {

void FightDebug::Describe(engine::TypeBuilder<FightDebug>& type) {
    // Scripts call these by the names in the strings, so PrintLog is reached as pritnLog.
    type.Function<&PrintLog>("pritnLog(str)")
        .Function<&LogWarning>("LogWarning(str)")
        .Function<&ErrorLog>("ErrorLog(str)")
        .Function<&ErrorConfig>("ErrorConfig(str)");
}

void FightDebug::PrintLog(const std::string& str) {
    const FightProgram* driver = MapFtingPro::Instance().GetFightProgram();
    // Without a driver, or with its flag off, the text is dropped silently.
    if (!driver || !driver->writeOutBroascat) return;
    const std::string path = engine::AppFolders::Storage() + "/Broascat.txt";
    std::string content = str;
    // The old text is read back because the write below supplies the whole content. The line break
    // goes between entries, so a new file starts without one.
    if (std::filesystem::exists(path)) content = engine::ReadFile(path) + "\n" + str;
    engine::WriteFile(path, content);
}

void FightDebug::LogWarning(const std::string& str) {
    engine::LogWarning(str);
}

void FightDebug::ErrorLog(const std::string& str) {
    LogFightError(str);
}

void FightDebug::ErrorConfig(const std::string& str) {
    engine::LogError(std::string(kFightError) + "配置错误" + str);
}

}  // namespace xgame::fight
