/*
 * Checks where the script loader finds a module: in an override, a downloaded bundle, a shipped
 * bundle or loose files. Most cases write bundles whose scripts tell their origin, initialise the
 * asset service so that it reads the shipped files, and then ask a new loader for a module. The
 * bundle mode, the script path and the recording switch are statics that the loader reads, so each
 * test sets what it needs before the look-up. Recorded look-ups serve as evidence of which scripts
 * had to be searched for.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "assets/AssetManager.h"
#include "assets/LuaLoader.h"
#include "assets/options/GameLoaderOptions.h"
#include "core/config/AssetDefine.h"
#include "core/config/LauncherMode.h"
#include "core/config/XConfig.h"
#include "core/lua/LuaCoroutine.h"
#include "engine/base/Files.h"
#include "engine/world/SceneNode.h"
#include "support/Content.h"
#include "support/GameTest.h"

namespace test {
namespace {

using namespace xgame;
using AssetManagement::AssetDefine;
using AssetManagement::AssetManager;
using xgame::LuaCoroutine;

/// The name under which the shipped files keep the script bundle, as the launcher hands it over.
std::string ShippedName() {
    return AssetManager::Instance().GetConvertPath(LuaLoader::kLuaAssetBundleName);
}

/// A script bundle whose "game.main" says where it lies.
std::string ScriptBundle(const std::string& place) {
    // For the place "shipped", "game.main" holds the text return 'shipped', which is what LoadData
    // hands back, since the script is read here and not run.
    return PackFiles({{"game.main", "return '" + place + "'"}, {"game.hero", "hero"}});
}

class Loader : public GameTest {
protected:
    // The configuration file has to exist before it is read. Bundle mode is the starting point,
    // and the tests for loose files turn it off themselves.
    Loader() {
        app.Write("default.xcfg", "{}");
        XConfig::ReadConfigAtFile();
        LauncherMode::s_AssetBundleMode = true;
    }

    /// Where the loader finds "game.main", after the asset service has read the shipped files.
    std::string FindMain() {
        // Initialising anew on each call lets a test add files between two calls and have them
        // seen.
        AssetManager::Instance().Initialize(std::make_shared<GameLoaderOptions>());
        // The shipped name is asked for after Initialize, because a "convert.txt" read there can
        // change it.
        LuaLoader loader(ShippedName());
        // LoadData takes the name by reference and may rewrite it, so it needs a variable of its
        // own.
        std::string name = "game.main";
        return loader.LoadData(name).value_or("none");
    }

    std::string Shipped(std::string_view file) const {
        return AssetDefine::BuildinAssetPath() + std::string(file);
    }
};

// Each step adds a source that outranks those before it and leaves the others in place, so every
// answer proves a precedence and not merely that a file was found.
TEST_F(Loader, PrefersTheOverrideThenTheDownloadThenTheShippedBundle) {
    constexpr const char* kName = LuaLoader::kLuaAssetBundleName;
    engine::MakeFolders(AssetDefine::ExternalSDCardsPath() + "00");
    app.Write("A_AssetBundles/" + std::string(kName), ScriptBundle("shipped"));
    EXPECT_EQ(FindMain(), "return 'shipped'");

    app.Write("A_AssetBundles/scripts.asset", ScriptBundle("converted"));
    // The line maps the bundle's usual name to "scripts.asset". The bundle under the usual name
    // still exists, so "converted" shows that the mapping wins over it.
    app.Write("A_AssetBundles/convert.txt", std::string(kName) + "|scripts.asset|0\n");
    EXPECT_EQ(FindMain(), "return 'converted'");

    // The download lies under the unconverted name, although the loader is given the converted
    // one.
    engine::WriteFile(AssetDefine::ExternalSDCardsPath() + kName, ScriptBundle("downloaded"));
    EXPECT_EQ(FindMain(), "return 'downloaded'");

    storage.Write(LuaLoader::kDevScriptName, ScriptBundle("override"));
    EXPECT_EQ(FindMain(), "return 'override'");
    // The count is taken before the last look-up below, when the override has been loaded once.
    EXPECT_EQ(log.Count("LuaLoader::LoadLuaAssetBundle.  luaScript=" + storage / "devscript.lua"),
              1);

    // Even where assets come loose, the override holds.
    LauncherMode::s_AssetBundleMode = false;
    EXPECT_EQ(FindMain(), "return 'override'");
}

// The link leads to a well-formed bundle, so the link itself is the reason for the refusal. No
// shipped bundle is written here, and FindMain therefore ends with "none".
TEST_F(Loader, RefusesScriptsReachedThroughALinkInStorage) {
    const TempFolder outside;
    engine::WriteFile(outside / "scripts", ScriptBundle("outside"));
    engine::MakeFolders(AssetDefine::ExternalSDCardsPath() + "00");
    // Creating a link does not create the folders above it, so they are made first.
    std::filesystem::create_symlink(
        outside / "scripts", AssetDefine::ExternalSDCardsPath() + LuaLoader::kLuaAssetBundleName);
    log.Expect("a link in private storage is refused: " + AssetDefine::ExternalSDCardsPath());
    EXPECT_EQ(FindMain(), "none");
}

TEST_F(Loader, ReadsLooseFilesForWhatTheBundleLacks) {
    LauncherMode::s_AssetBundleMode = false;
    AssetManager::Instance().Initialize(std::make_shared<GameLoaderOptions>());
    LuaLoader loader(ShippedName());
    // No bundle was written, which the loader's constructor logs once without failing; the loader
    // stays usable for loose files.
    EXPECT_EQ(log.Count("LuaLoader::LoadLuaAssetBundle. not exist luaScript="), 1);
    EXPECT_EQ(LuaLoader::LuaPath(), app.Path() + "/../A_Scripts/Lua/");

    // LuaPath returns a reference, so assigning to it moves the folder of loose scripts into this
    // test's storage.
    LuaLoader::LuaPath() = storage / "Lua/";
    storage.Write("Lua/a/b/c.lua", "return 'abc'");
    // Dots become folders: "a.b.c" is read from "a/b/c.lua" below the script path, and the name is
    // rewritten to that file's full path.
    std::string name = "a.b.c";
    EXPECT_EQ(loader.LoadData(name), "return 'abc'");
    EXPECT_EQ(name, storage / "Lua/a/b/c.lua");
    std::string missing = "a.b.d";
    EXPECT_EQ(loader.LoadData(missing), std::nullopt);
}

TEST_F(Loader, RecordsEachLookUpAndGivesEachScriptOnce) {
    app.Write("A_AssetBundles/" + std::string(LuaLoader::kLuaAssetBundleName),
              ScriptBundle("shipped"));
    LuaLoader::s_RecordRequire = true;
    // This old line must be gone afterwards, which shows that a run starts its own record and does
    // not append to the last one.
    engine::WriteFile(LuaLoader::LogFilePath(), "from an earlier run\n");
    AssetManager::Instance().Initialize(std::make_shared<GameLoaderOptions>());
    LuaLoader loader(ShippedName());
    LuaLoader::LuaPath() = storage / "Lua/";
    storage.Write("Lua/game/loose.lua", "return 'loose'");

    // "game.loose" is in no bundle and comes from a file, while "game.main" is asked for twice to
    // see whether the second request is looked up again.
    for (const char* module : {"game.main", "game.hero", "game.loose", "game.main"}) {
        std::string name = module;
        EXPECT_TRUE(loader.LoadData(name)) << module;
    }
    const std::string records = engine::ReadFile(LuaLoader::LogFilePath());
    EXPECT_THAT(records, testing::Not(testing::HasSubstr("earlier")));
    // Four requests leave five lines: two for "game.loose" and one for each of the other three,
    // the repeated "game.main" included.
    EXPECT_EQ(std::ranges::count(records, '\n'), 5) << records;
    EXPECT_THAT(records, testing::ContainsRegex("LOG game.loose\n.*LOG game.loose\n"));
}

TEST_F(Loader, ReadsTheGamesScriptsAheadWithTheConfigurationLast) {
    app.Write("A_AssetBundles/" + std::string(LuaLoader::kLuaAssetBundleName),
              PackFiles({{"game.config.db.items", "items"},
                         {"game.config.hero", "config"},
                         {"game.main", "main"},
                         {"tools.debug", "debug"}}));
    AssetManager::Instance().Initialize(std::make_shared<GameLoaderOptions>());
    const auto loader = std::make_shared<LuaLoader>(ShippedName());
    auto& host = engine::SceneNode::Create("Host")->AddComponent<LuaCoroutine>();
    // The reading ahead is a routine that advances with the frames, so a component has to run it
    // and the test steps until it is done.
    const engine::Routine preloading = host.StartRoutine(loader->PreLoadScript());
    StepUntil([&] { return preloading.IsDone(); });

    // What was read ahead is given without a look into the bundle, which would be recorded.
    LuaLoader::s_RecordRequire = true;
    // Recording is switched on after the reading ahead, so that its own look-ups leave no lines.
    // All three scripts are found either way; the record alone tells which were held ready.
    for (const char* module : {"game.main", "game.config.hero", "game.config.db.items"}) {
        std::string name = module;
        EXPECT_TRUE(loader->GetLuaScript(name)) << module;
    }
    const std::string records = engine::ReadFile(LuaLoader::LogFilePath());
    EXPECT_THAT(records, testing::Not(testing::HasSubstr("LOG game.main\n")));
    EXPECT_THAT(records, testing::Not(testing::HasSubstr("LOG game.config.hero\n")));
    // A script under "game.config.db" is not read ahead, so asking for it does lead to a recorded
    // look-up.
    EXPECT_THAT(records, testing::HasSubstr("LOG game.config.db.items\n"));
}

}  // namespace
}  // namespace test
