/*
 * Packs a game folder, copies the result into the test's app and starts the asset service on it.
 * InstallAssets first writes a minimal game folder from given files and then takes the same path
 * through InstallGame. The order matters: the shipped list can be read only once the app is in
 * place.
 */
#include "installing/InstallGame.h"

#include <filesystem>

#include "assets/AssetManager.h"
#include "assets/options/GameLoaderOptions.h"
#include "assets/records/XAssetsFiles.h"
#include "core/config/AssetDefine.h"
#include "core/config/LauncherMode.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/content/Bundle.h"
#include "engine/content/GameInfo.h"
#include "engine/content/TextAsset.h"
#include "support/GameTest.h"
#include "tools/pack/Pack.h"

namespace test {
namespace {

using namespace xgame;
using namespace xgame::AssetManagement;

std::shared_ptr<XAssetsFiles> ReadShippedList() {
    const auto bundle = engine::Bundle::OpenFile(AssetDefine::BuildinAssetPath() + "files");
    const auto text = bundle->Load<engine::TextAsset>(bundle->GetAssetNames().front());
    // The text is read after this, so the bundle is unloaded with false, which leaves the objects
    // loaded from it alive.
    bundle->Unload(false);
    return XAssetsFiles::Decode(text->GetText());
}

}  // namespace

void InstallGame(const std::string& gameFolder, const TempFolder& packed) {
    // An unused bundle is given back every fifth frame, which can fall within a background read.
    GameTest::Current().log.Allow("UnloadAssetBundleInternal AssetLoading");
    const std::string& app = GameTest::Current().app.Path();
    pack::Pack(gameFolder, packed.Path());
    // Without an overwrite option, copy throws on a file that already exists, so the app folder
    // must not yet hold any file of the packed game.
    std::filesystem::copy(packed / "app", app, std::filesystem::copy_options::recursive);
    engine::GameInfo::ReadFromApp(app).NameLayers();

    LauncherMode::s_AssetBundleMode = true;
    // Current and built-in assets get the same list, as in an app that has downloaded nothing yet.
    XAssetsFiles::s_CurrentAssets = XAssetsFiles::s_BuildinAssets = ReadShippedList();
    const auto options = std::make_shared<GameLoaderOptions>();
    AssetManager::Instance().Initialize(options);
    options->InitLoaderOptions();
}

void InstallAssets(const std::map<std::string, std::string>& assets, const std::string& folder,
                   const std::string& gameJson) {
    const TempFolder game;
    engine::MakeFolders(game / "lua/game");
    engine::MakeFolders(game / ("assets/" + folder));
    engine::WriteFile(game / "default.xcfg", "{}");
    engine::WriteFile(game / "game.json", gameJson);
    engine::WriteFile(game / "services.json",
                      R"({"centreSalt": "", "imageSalt": "", "voiceUrl": ""})");
    engine::WriteFile(game / "lua/game/main.lua", "");
    for (const auto& [name, bytes] : assets) {
        const std::string path = game / ("assets/" + folder + "/" + name);
        // A name may hold folders: "a/b.txt" in folder "files" becomes assets/files/a/b.txt, and
        // its parent must exist before the write.
        engine::MakeFolders(std::string(engine::FolderOf(path)));
        engine::WriteFile(path, bytes);
    }
    InstallGame(game.Path(), TempFolder());
}

}  // namespace test
