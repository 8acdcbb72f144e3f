/*
 * Lets a script install scenery assets and then ask how many references the asset cache counts for
 * one of them by name.
 */
#include "DressingGame.h"

#include "assets/AssetCache.h"
#include "engine/script/TypeBuilder.h"
#include "fight/story/XSInterfaceImpl.h"
#include "installing/InstallGame.h"

namespace test {

void DressingGame::Describe(engine::TypeBuilder<DressingGame>& type) {
    type.Function<&Install>("Install(assets)").Function<&RawReferences>("RawReferences(assetName)");
}

void DressingGame::Install(const std::map<std::string, std::string>& assets) {
    InstallAssets(assets, "scenery");
    // The interface is a static shared pointer, so it stays in place after Install returns, and a
    // further Install replaces it with a fresh one.
    xgame::XSInterface::s_GameInterface = std::make_shared<xgame::fight::XSInterfaceImpl>();
}

int DressingGame::RawReferences(const std::string& assetName) {
    const auto& names = xgame::AssetManagement::AssetCache::GetMaps().rawObjectNameMap;
    const auto found = names.find(assetName);
    return found == names.end() ? 0 : found->second->referenceCount;
}

}  // namespace test
