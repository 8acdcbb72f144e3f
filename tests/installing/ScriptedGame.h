/*
 * Lets a script hand over file names with their bytes and installs them as a game, then read how
 * many references the asset cache holds on each asset.
 */
#pragma once

#include <map>

#include "assets/AssetCache.h"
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
        // The assets go under assets/files, with the default empty game.json.
        InstallAssets(assets, "files");
    }

    static int CountReferences(const std::string& assetName) {
        const auto& records = xgame::AssetManagement::AssetCache::GetMaps().rawObjectNameMap;
        // An asset without a record gives 0.
        return records.contains(assetName) ? records.at(assetName)->referenceCount : 0;
    }
};

}  // namespace test
