#include "LookGame.h"

#include "engine/base/Files.h"
#include "engine/script/TypeBuilder.h"
#include "installing/InstallGame.h"
#include "support/TempFolder.h"

namespace test {

void LookGame::Describe(engine::TypeBuilder<LookGame>& type) {
    type.Function<&Install>("Install(assets)");
}

void LookGame::Install(const std::map<std::string, std::string>& assets) {
    const TempFolder game;
    engine::MakeFolders(game / "lua/game");
    engine::MakeFolders(game / "assets/files");
    engine::WriteFile(game / "default.xcfg", "{}");
    engine::WriteFile(game / "game.json", R"({"layers": {"Floor": 8, "Entity": 10,
        "ShadowsCast": 12, "ShadowsReceive": 13, "UIModel": 14}})");
    engine::WriteFile(game / "services.json",
                      R"({"centreSalt": "", "imageSalt": "", "voiceUrl": ""})");
    engine::WriteFile(game / "lua/game/main.lua", "");
    for (const auto& [name, bytes] : assets)
        engine::WriteFile(game / ("assets/files/" + name), bytes);
    InstallGame(game.Path(), TempFolder());
}

}  // namespace test
