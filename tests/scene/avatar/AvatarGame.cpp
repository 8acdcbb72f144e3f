#include "AvatarGame.h"

#include "engine/base/Files.h"
#include "engine/script/TypeBuilder.h"
#include "installing/InstallGame.h"
#include "support/TempFolder.h"

namespace test {

void AvatarGame::Describe(engine::TypeBuilder<AvatarGame>& type) {
    type.Function<&Install>("Install(assets)");
}

void AvatarGame::Install(const std::map<std::string, std::string>& assets) {
    const TempFolder game;
    engine::MakeFolders(game / "lua/game");
    engine::MakeFolders(game / "assets/avatar");
    engine::WriteFile(game / "default.xcfg", "{}");
    engine::WriteFile(game / "game.json", R"({"layers": {"Entity": 10, "ShadowsCast": 12,
        "ShadowsReceive": 13, "UIModel": 14}})");
    engine::WriteFile(game / "services.json",
                      R"({"centreSalt": "", "imageSalt": "", "voiceUrl": ""})");
    engine::WriteFile(game / "lua/game/main.lua", "");
    for (const auto& [name, bytes] : assets) {
        engine::WriteFile(game / ("assets/avatar/" + name), bytes);
    }
    InstallGame(game.Path(), TempFolder());
}

}  // namespace test
