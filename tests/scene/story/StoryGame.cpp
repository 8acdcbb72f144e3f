#include "StoryGame.h"

#include "assets/AssetCache.h"
#include "core/lua/LuaEnvironment.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/script/LuaVm.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "installing/InstallGame.h"
#include "scene/story/XSInterface.h"
#include "support/TempFolder.h"

namespace test {

using xgame::LuaEnvironment;

void StoryGame::Describe(engine::TypeBuilder<StoryGame>& type) {
    type.Function<&Install>("Install(assets)")
        .Function<&StartLua>("StartLua(main)")
        .Function<&RunGameLua>("RunGameLua(chunk)")
        .Function<&RawReferences>("RawReferences(assetName)")
        .Function<&InstanceCount>("InstanceCount")
        .Function<&CallEntity>("CallEntity(func, useCallEntity)");
}

void StoryGame::Install(const std::map<std::string, std::string>& assets) {
    const TempFolder game;
    engine::MakeFolders(game / "lua/game");
    engine::MakeFolders(game / "assets/story");
    engine::WriteFile(game / "default.xcfg", "{}");
    engine::WriteFile(game / "game.json", R"({"layers": {"Entity": 10, "EtTrigger": 11,
        "ShadowsCast": 12, "ShadowsReceive": 13, "UIModel": 14}})");
    engine::WriteFile(game / "services.json",
                      R"({"centreSalt": "", "imageSalt": "", "voiceUrl": ""})");
    engine::WriteFile(game / "lua/game/main.lua", "");
    for (const auto& [name, bytes] : assets) {
        const std::string path = game / ("assets/story/" + name);
        engine::MakeFolders(std::string(engine::FolderOf(path)));
        engine::WriteFile(path, bytes);
    }
    InstallGame(game.Path(), TempFolder());
}

void StoryGame::StartLua(const std::string& main) {
    LuaEnvironment::s_CreateLoader = [main] {
        return engine::LuaVm::ModuleLoader([main](std::string& name) -> std::optional<std::string> {
            if (name == "game.main") return main;
            return std::nullopt;
        });
    };
    engine::SceneNode::Create("Host")->AddComponent<LuaEnvironment>();
}

std::string StoryGame::RunGameLua(const std::string& chunk) {
    return LuaEnvironment::LuaEnv()->Run(chunk, "game").ToText();
}

int StoryGame::RawReferences(const std::string& assetName) {
    const auto& names = xgame::AssetManagement::AssetCache::GetMaps().rawObjectNameMap;
    const auto found = names.find(assetName);
    return found == names.end() ? 0 : found->second->referenceCount;
}

int StoryGame::InstanceCount() {
    return static_cast<int>(xgame::AssetManagement::AssetCache::GetMaps().instanceObjectMap.size());
}

void StoryGame::CallEntity(const std::string& func, bool useCallEntity) {
    xgame::XSInterface::s_GameInterface->CallEntityFunction(
        func, xgame::XSInterface::EntityArguments{}, useCallEntity);
}

}  // namespace test
