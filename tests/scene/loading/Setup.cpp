/*
 * Registers the fight types and a script helper, Test.Scenes, that installs a game folder, spoils
 * one of its bundles and adds a callback to the asset manager's gcBeforeAction. Install has to
 * come before Damage, which writes into the installed app.
 */
#include "support/Setup.h"

#include <fstream>

#include "assets/AssetManager.h"
#include "engine/script/TypeBuilder.h"
#include "engine/script/TypeRegistry.h"
#include "fight/FightTypes.h"
#include "installing/InstallGame.h"
#include "support/GameTest.h"

namespace {

/// The scenes beside this file, packed and installed as the app.
struct Scenes {
    static void Describe(engine::TypeBuilder<Scenes>& type) {
        type.Function<&Install>("Install")
            .Function<&Damage>("Damage(bundle)")
            .Function<[](engine::Callback<void()> call) {
                xgame::AssetManagement::AssetManager::Instance().gcBeforeAction.Add(call);
            }>("OnSweep(call)");
    }

    static void Install() {
        // Static, so that the folder outlives the call and a second Install in the process gets
        // the same one.
        static test::TempFolder s_Packed;
        test::InstallGame(std::string(test::Folder()) + "/game", s_Packed);
    }

    /// Spoils an installed bundle, so that its load fails.
    static void Damage(const std::string& bundle) {
        // Truncation leaves nothing of the bundle but the text below. The path starts at the
        // current test's app folder, so a GameTest must exist.
        std::ofstream(test::GameTest::Current().app / ("A_AssetBundles/" + bundle),
                      std::ios::binary | std::ios::trunc)
            << "not a bundle";
    }
};

}  // namespace

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterFightTypes(types);
    types.Add<Scenes>("Test.Scenes");
}
