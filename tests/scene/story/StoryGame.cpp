/*
 * Lets a script run a game for cut-scene tests: it installs the assets, starts the game's own Lua
 * with a given main module, runs chunks there and reads counts from the asset cache. StartLua has
 * to come before RunGameLua, which works in the environment that StartLua's component brings.
 */
#include "StoryGame.h"

#include "assets/AssetCache.h"
#include "core/lua/LuaEnvironment.h"
#include "engine/script/LuaVm.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "installing/InstallGame.h"

namespace test {

using xgame::LuaEnvironment;

void StoryGame::Describe(engine::TypeBuilder<StoryGame>& type) {
    type.Function<&Install>("Install(assets)")
        .Function<&StartLua>("StartLua(main)")
        .Function<&RunGameLua>("RunGameLua(chunk)")
        .Function<&RawReferences>("RawReferences(assetName)")
        .Function<&InstanceCount>("InstanceCount");
}

void StoryGame::Install(const std::map<std::string, std::string>& assets) {
    InstallAssets(assets, "story", R"({"layers": {"Entity": 10, "EtTrigger": 11,
        "ShadowsCast": 12, "ShadowsReceive": 13, "UIModel": 14}})");
}

void StoryGame::StartLua(const std::string& main) {
    // Both lambdas hold `main` by value, because the loader is used on a later frame, when the
    // caller's string may be gone.
    LuaEnvironment::s_CreateLoader = [main] {
        return engine::LuaVm::ModuleLoader([main](std::string& name) -> std::optional<std::string> {
            if (name == "game.main") return main;
            return std::nullopt;
        });
    };
    engine::SceneNode::Create("Host")->AddComponent<LuaEnvironment>();
}

std::string StoryGame::RunGameLua(const std::string& chunk) {
    // A Lua value cannot pass from one Lua state to another, so the result crosses as text.
    return LuaEnvironment::LuaEnv()->Run(chunk, "game").ToText();
}

int StoryGame::RawReferences(const std::string& assetName) {
    const auto& names = xgame::AssetManagement::AssetCache::GetMaps().rawObjectNameMap;
    const auto found = names.find(assetName);
    // An asset that is held with a count of 0 gives the same answer as a name that the map lacks.
    return found == names.end() ? 0 : found->second->referenceCount;
}

int StoryGame::InstanceCount() {
    // Counts the map's entries, not the references to them.
    return static_cast<int>(xgame::AssetManagement::AssetCache::GetMaps().instanceObjectMap.size());
}

}  // namespace test
