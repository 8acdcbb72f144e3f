#pragma once

#include <map>
#include <string>

#include "engine/script/Describable.h"

namespace test {

/// The game's own Lua environment, started with these modules, for pages that call the game's
/// scripts. The test's Lua is another environment.
struct GameScripts {
    static void Describe(engine::TypeBuilder<GameScripts>& type);

    static void Start(const std::map<std::string, std::string>& modules);
    /// Runs a chunk in the game's environment and returns its result as text.
    static std::string Run(const std::string& chunk);
};

}  // namespace test
