#pragma once

#include <string>

#include "engine/script/Describable.h"

namespace xgame::fight {

/// The fight's log helpers for scripts.
class FightDebug {
public:
    static void Describe(engine::TypeBuilder<FightDebug>& type);

    /// Adds a line to "Broascat.txt" in the app's storage, while the fight driver lets it.
    static void PrintLog(const std::string& str);
    static void LogWarning(const std::string& str);
    static void ErrorLog(const std::string& str);
    /// An error in the fight's configuration.
    static void ErrorConfig(const std::string& str);
};

}  // namespace xgame::fight
