/*
 * Checks how an update staged in its own folder replaces the files in force or is thrown away. The
 * tests lay out files as an interrupted launch would leave them, then call `Recover` or `Commit`.
 * The staged version record decides: with it a build counts as finished, without it `Recover`
 * discards the build. The line that `Recover` returns tells which way it went.
 */
#include <filesystem>

#include "core/config/AssetDefine.h"
#include "engine/base/Files.h"
#include "support/GameTest.h"
#include "support/Throws.h"
#include "update/UpdateStaging.h"

namespace xgame {
namespace {

using AssetManagement::AssetDefine;

class Staging : public test::GameTest {
protected:
    void Stage(const std::string& file, const std::string& bytes) const {
        engine::WriteFile(staging.GetBuildFolder() + file, bytes);
    }
    // A missing file reads as empty, so one comparison covers both absence and content.
    std::string InForce(const std::string& file) const {
        const std::string path = bundles + file;
        return engine::FileExists(path) ? engine::ReadFile(path) : "";
    }

    // Must stay declared before `staging`, whose initialiser uses it, since members are
    // initialised in the order of their declaration.
    const std::string bundles = AssetDefine::ExternalSDCardsPath();
    UpdateStaging staging{AssetDefine::GetPersistentDataPath() + "/A_StagedUpdate/", bundles};
};

TEST_F(Staging, ALaunchFinishesAStagedBuildWithItsVersionRecordAndDiscardsOneWithout) {
    engine::WriteFile(bundles + "version.txt", "old version");
    engine::WriteFile(bundles + "00/a.asset", "old a");
    Stage("00/a.asset", "new a");
    Stage("xassetmanifest", "new manifest");
    EXPECT_EQ(staging.Recover(), "StagedUpdate -> discarded an unfinished build");
    EXPECT_FALSE(engine::FolderExists(staging.GetBuildFolder()));
    EXPECT_EQ(InForce("00/a.asset"), "old a");
    EXPECT_EQ(InForce("xassetmanifest"), "");

    // Killed while it was put in force: some files have moved, the version record has not.
    engine::WriteFile(bundles + "old.asset", "in the new build's way");
    engine::WriteFile(bundles + "00/b.asset", "old b");
    // Only `00/b.asset` has a staged successor, so afterwards it must read as new while
    // `old.asset` is gone.
    staging.RemoveInForce({"old.asset", "00/b.asset"});
    Stage("00/b.asset", "new b");
    Stage("00/c.asset.temp", "a download cut short");
    Stage("files", "new list");
    Stage("version.txt", "new version");
    engine::WriteFile(bundles + "xassetmanifest", "new manifest");
    EXPECT_EQ(staging.Recover(), "StagedUpdate -> put a finished build in force");
    EXPECT_EQ(InForce("00/b.asset") + InForce("files") + InForce("version.txt"),
              "new bnew listnew version");
    EXPECT_FALSE(engine::FileExists(bundles + "00/c.asset.temp"));
    EXPECT_FALSE(engine::FileExists(bundles + "old.asset"));
    // Nothing is staged any more, so a second recovery has nothing to report.
    EXPECT_EQ(staging.Recover(), "");
}

TEST_F(Staging, ABuildThatCannotTakeItsPlaceLeavesTheOneInForce) {
    const test::TempFolder outside;
    engine::WriteFile(bundles + "version.txt", "old version");
    // Following this link would write `00/a.asset` outside private storage.
    std::filesystem::create_directory_symlink(outside.Path(), bundles + "00");
    Stage("xassetmanifest", "new manifest");
    Stage("00/a.asset", "new a");
    EXPECT_THROWS(staging.Commit("new list", "new version"),
                  "a link in private storage is refused: " + bundles + "00");
    // The three are joined so that the old version alone proves the other two absent or empty.
    EXPECT_EQ(InForce("version.txt") + InForce("files") + InForce("xassetmanifest"), "old version");
    EXPECT_TRUE(engine::ListTree(outside.Path()).empty());
    EXPECT_EQ(staging.Recover(), "StagedUpdate -> discarded an unfinished build");

    // A version record staged before the link appeared.
    Stage("00/a.asset", "new a");
    // With this record the build counts as finished, so `Recover` tries to put it in force and
    // meets the link, instead of discarding it as unfinished.
    Stage("version.txt", "new version");
    log.Expect("LaunchUpdate cannot put a staged build in force: a link in private storage");
    EXPECT_EQ(staging.Recover(), "StagedUpdate -> discarded a build that cannot take its place");
    EXPECT_EQ(InForce("version.txt"), "old version");
    EXPECT_TRUE(engine::ListTree(outside.Path()).empty());
}

}  // namespace
}  // namespace xgame
