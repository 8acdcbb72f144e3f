/*
 * Builds a small game in a temporary folder and installs it, with assets that come either from a
 * script's map or from folders of the sample. Both ways begin with WriteGame, which lays down the
 * configuration, an empty main module and the assets folder. They then add the assets and call
 * InstallGame last, when the folder is complete.
 */
#include "LookGame.h"

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/script/TypeBuilder.h"
#include "installing/InstallGame.h"
#include "support/TempFolder.h"

namespace test {
namespace {

/// The bare game, with the sample's layers.
void WriteGame(const TempFolder& game) {
    engine::MakeFolders(game / "lua/game");
    engine::MakeFolders(game / "assets");
    engine::WriteFile(game / "default.xcfg", "{}");
    engine::WriteFile(game / "game.json",
                      R"({"layers": {"Water": 4, "Floor": 8, "Wall": 9, "Entity": 10,
        "ShadowsCast": 12, "ShadowsReceive": 13, "UIModel": 14}})");
    engine::WriteFile(game / "services.json",
                      R"({"centreSalt": "", "imageSalt": "", "voiceUrl": ""})");
    engine::WriteFile(game / "lua/game/main.lua", "");
}

}  // namespace

void LookGame::Describe(engine::TypeBuilder<LookGame>& type) {
    type.Function<&Install>("Install(assets)");
}

void LookGame::Install(const std::map<std::string, std::string>& assets) {
    const TempFolder game;
    WriteGame(game);
    // One folder takes all the assets that the script gives, whatever their number.
    engine::MakeFolders(game / "assets/files");
    for (const auto& [name, bytes] : assets) {
        engine::WriteFile(game / ("assets/files/" + name), bytes);
    }
    // The unnamed folder lasts until the end of this statement and `game` until the function
    // returns, so the installation must need neither of them afterwards.
    InstallGame(game.Path(), TempFolder());
}

void LookGame::InstallSampleFolders(const std::vector<std::string>& folders) {
    const TempFolder game;
    WriteGame(game);
    for (const std::string& folder : folders) {
        // The copy creates the target folder but not its parent, which WriteGame has made. Without
        // the recursive option, nested folders would be left out.
        std::filesystem::copy(std::string(XGAME_SAMPLE) + "/assets/" + folder,
                              game / ("assets/" + folder),
                              std::filesystem::copy_options::recursive);
    }
    InstallGame(game.Path(), TempFolder());
}

}  // namespace test
