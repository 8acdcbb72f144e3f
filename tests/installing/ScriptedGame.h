#pragma once

#include <map>

#include "assets/AssetCache.h"
#include "engine/base/Files.h"
#include "engine/script/TypeBuilder.h"
#include "installing/InstallGame.h"

namespace test {

/// A game whose assets a script makes.
struct ScriptedGame {
    static void Describe(engine::TypeBuilder<ScriptedGame>& type) {
        type.Function<&Install>("Install(assets)")
            .Function<&CountReferences>("CountReferences(assetName)");
    }

    static void Install(const std::map<std::string, std::string>& assets) {
        const TempFolder game;
        engine::MakeFolders(game / "lua/game");
        engine::MakeFolders(game / "assets/files");
        engine::WriteFile(game / "default.xcfg", "{}");
        engine::WriteFile(game / "game.json", "{}");
        engine::WriteFile(game / "services.json",
                          R"({"centreSalt": "", "imageSalt": "", "voiceUrl": ""})");
        engine::WriteFile(game / "lua/game/main.lua", "");
        for (const auto& [name, bytes] : assets) {
            engine::WriteFile(game / ("assets/files/" + name), bytes);
        }
        InstallGame(game.Path(), TempFolder());
    }

    static int CountReferences(const std::string& assetName) {
        const auto& records = xgame::AssetManagement::AssetCache::GetMaps().rawObjectNameMap;
        return records.contains(assetName) ? records.at(assetName)->referenceCount : 0;
    }
};

}  // namespace test
