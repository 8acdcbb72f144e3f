#include "support/Setup.h"

#include <map>

#include "assets/AssetCache.h"
#include "audio/AudioTypes.h"
#include "engine/base/Files.h"
#include "engine/script/TypeRegistry.h"
#include "hearing/Hearing.h"
#include "installing/InstallGame.h"

namespace test {
namespace {

/// A game whose assets a script makes.
struct Game {
    static void Describe(engine::TypeBuilder<Game>& type) {
        type.Function<&Install>("Install(assets)")
            .Function<&CountReferences>("CountReferences(assetName)");
    }

    static void Install(const std::map<std::string, std::string>& assets) {
        const TempFolder game;
        engine::MakeFolders(game / "lua/game");
        engine::MakeFolders(game / "assets/sounds");
        engine::WriteFile(game / "default.xcfg", "{}");
        engine::WriteFile(game / "game.json", "{}");
        engine::WriteFile(game / "services.json",
                          R"({"centreSalt": "", "imageSalt": "", "voiceUrl": ""})");
        engine::WriteFile(game / "lua/game/main.lua", "");
        for (const auto& [name, bytes] : assets) {
            engine::WriteFile(game / ("assets/sounds/" + name), bytes);
        }
        InstallGame(game.Path(), TempFolder());
    }

    static int CountReferences(const std::string& assetName) {
        const auto& records = xgame::AssetManagement::AssetCache::GetMaps().rawObjectNameMap;
        return records.contains(assetName) ? records.at(assetName)->m_ReferenceCount : 0;
    }
};

}  // namespace

void SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterAudioTypes(types);
    types.Add<Game>("Test.Game");
    ListenInEveryTest();
}

}  // namespace test
