#include "DressingGame.h"

#include "assets/AssetCache.h"
#include "engine/base/Files.h"
#include "engine/script/TypeBuilder.h"
#include "fight/story/XSInterfaceImpl.h"
#include "installing/InstallGame.h"
#include "support/TempFolder.h"

namespace test {

void DressingGame::Describe(engine::TypeBuilder<DressingGame>& type) {
    type.Function<&Install>("Install(assets)").Function<&RawReferences>("RawReferences(assetName)");
}

void DressingGame::Install(const std::map<std::string, std::string>& assets) {
    const TempFolder game;
    engine::MakeFolders(game / "lua/game");
    engine::MakeFolders(game / "assets/scenery");
    engine::WriteFile(game / "default.xcfg", "{}");
    engine::WriteFile(game / "game.json", "{}");
    engine::WriteFile(game / "services.json",
                      R"({"centreSalt": "", "imageSalt": "", "voiceUrl": ""})");
    engine::WriteFile(game / "lua/game/main.lua", "");
    for (const auto& [name, bytes] : assets) {
        engine::WriteFile(game / ("assets/scenery/" + name), bytes);
    }
    InstallGame(game.Path(), TempFolder());
    xgame::XSInterface::s_GameInterface = std::make_shared<xgame::XSInterfaceImpl>();
}

int DressingGame::RawReferences(const std::string& assetName) {
    const auto& names = xgame::AssetManagement::AssetCache::GetMaps().rawObjectNameMap;
    const auto found = names.find(assetName);
    return found == names.end() ? 0 : found->second->referenceCount;
}

}  // namespace test
