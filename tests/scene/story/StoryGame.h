#pragma once

#include <map>
#include <string>

#include "engine/script/Describable.h"

namespace test {

/// A game whose cut-scene assets a script gives, installed as it ships, and the game's own Lua,
/// apart from the test's, as the launcher starts it.
struct StoryGame {
    static void Describe(engine::TypeBuilder<StoryGame>& type);

    static void Install(const std::map<std::string, std::string>& assets);
    /// Starts the game's Lua with `main` as its main module. It runs on the next frame.
    static void StartLua(const std::string& main);
    /// Runs a chunk in the game's Lua and gives its result as text.
    static std::string RunGameLua(const std::string& chunk);
    /// The asset cache's count of the raw asset of that name; 0 when it holds none.
    static int RawReferences(const std::string& assetName);
    static int InstanceCount();
    /// Calls the player's function, without arguments, through the installed game interface.
    static void CallEntity(const std::string& func, bool useCallEntity);
};

}  // namespace test
