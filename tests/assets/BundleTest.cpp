/*
 * Runs the asset service against a packed test game on two local servers, and checks what it
 * loads, caches, unloads and repairs. `Load` steps until a loader is no longer pending, so a test
 * can read its error or its objects right away. Damaged or linked files are put in place before
 * the load, and the outcome shows in the loader's error, the log and the servers' request counts.
 * Messages that a test provokes are announced to the log beforehand.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <malloc.h>

#include "Content.h"
#include "assets/AssetManager.h"
#include "assets/AssetUtility.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/options/GameLoaderOptions.h"
#include "assets/records/XAssetsFiles.h"
#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/config/XConfig.h"
#include "engine/base/Files.h"
#include "engine/content/TextAsset.h"
#include "engine/world/Scene.h"
#include "engine/world/SceneNode.h"
#include "support/GameTest.h"

namespace xgame::AssetManagement {
namespace {

using engine::SceneNode;
using test::Content;

/// The game's options, with one bundle load advancing at a time.
struct OneAtATime : GameLoaderOptions {
    int GetAssetBundleLoadMaxNum() const override { return 1; }
};

class Bundles : public test::GameTest {
protected:
    // The loader may have ended in an error, so callers that care look at `GetError`.
    static AssetUtility::Loader Load(const std::string& name) {
        const auto loader = AssetUtility::LoadAsset<engine::Object>(name);
        StepUntil([&] { return !loader->IsPending(); }, 0);
        return loader;
    }

    // Returns once the unload routine has run to its end, so that the maps can be checked straight
    // after.
    void UnloadUnused() {
        Step(5);
        const auto unloading = manager.StartRoutine(AssetUtility::UnloadUnusedAssets());
        StepUntil([&] { return unloading.IsDone(); }, 0);
    }

    // To be called before the load that sets off the repair.
    void ExpectRepair() {
        log.Expect("本地文件异常修复");
        log.Allow(".asset");
    }

    Content& content = Content::Get();
    AssetBundleManager& manager = AssetManager::Instance().GetBundleManager();
};

TEST_F(Bundles, AThousandRoundsOfLoadingLeaveNothingBehind) {
    XLogger::s_DebugLevel = XLogger::DebugLevel::WARNING;  // The watched log would grow.
    // The sanitizers bring their own heap, so only the release build measures it.
    std::size_t warmHeap = 0;
    for (int round = 0; round < 1000; ++round) {
        // Measured after 100 rounds, so that memory which is filled once and then reused is not
        // taken for a leak. The 900 rounds that follow may add less than 128 KiB in total.
        if (round == 100) warmHeap = mallinfo2().uordblks;
        const auto hero = Load("hero.preset")->Instantiate<SceneNode>();
        // While the clone lives, an unload must spare `hero.asset` and the `shared.asset` it
        // depends on, hence 2.
        if (round == 0) {
            UnloadUnused();
            ASSERT_EQ(manager.GetXAssetBundleMap().size(), 2u) << "a clone holds its bundles";
        }
        AssetUtility::DestroyAsset(hero);
        UnloadUnused();

        // With the clone destroyed, nothing may remain in the cache, among the bundles or in the
        // dormant scene.
        const AssetCache::Maps& cache = AssetCache::GetMaps();
        ASSERT_EQ(cache.instanceObjectMap.size() + cache.rawObjectMap.size() +
                      cache.rawObjectNameMap.size(),
                  0u);
        ASSERT_EQ(manager.GetXAssetBundleMap().size(), 0u);
        ASSERT_EQ(engine::Scene::GetDormant().GetRootNodes().size(), 0u) << "round " << round;
    }
    EXPECT_LT(mallinfo2().uordblks, warmHeap + 128 * 1024);
}

TEST_F(Bundles, TheCacheForgetsEveryNameAndCountsNoWrongType) {
    const auto loader = Load("shipped.txt");
    EXPECT_FALSE(loader->GetRawObject<SceneNode>());
    const auto text = loader->GetRawObject<engine::TextAsset>();
    EXPECT_FALSE(AssetCache::InstantiateObject<SceneNode>("shipped.txt", nullptr));
    AssetCache::AddRawObject(loader->GetXAssetBundle(), text, "alias");
    // One count comes from the typed `GetRawObject` and one from the alias. The requests for a
    // SceneNode add none, because the asset is a text.
    EXPECT_EQ(loader->GetXAssetBundle()->rawReferenceCount, 2);

    log.Expect("AssetsCache:DestroyAsset Object Cache not exist shipped");
    // Three releases meet two references: the third finds no cache entry, logs the message above
    // and leaves the count at 0.
    for (int release = 0; release < 3; ++release) AssetUtility::DestroyAsset(text);
    EXPECT_EQ(loader->GetXAssetBundle()->rawReferenceCount, 0);
    EXPECT_FALSE(AssetCache::ContainsRawObject("alias"));
    // Leaving the cache does not destroy the object itself.
    EXPECT_TRUE(text);
}

TEST_F(Bundles, BundleLoadsBeyondTheLimitWaitForThoseBeforeThem) {
    const auto options = std::make_shared<OneAtATime>();
    AssetManager::Instance().Initialize(options);
    options->InitLoaderOptions();
    std::vector<std::string> completed;
    for (const char* name : {"extra.txt", "song.txt"}) {
        AssetUtility::LoadAsset<engine::Object>(name)->onComplete.Add(
            [&](AssetInternalLoader& loader) { completed.push_back(loader.GetAssetName()); });
    }
    // Both loads are listed by now, but with a limit of 1 the second has not begun.
    Step(2);
    const auto& loading = manager.GetAssetLoading();
    ASSERT_EQ(loading.size(), 2u);
    EXPECT_TRUE(loading.begin()->second->IsLoading());
    EXPECT_FALSE(std::next(loading.begin())->second->IsLoading());
    StepUntil([&] { return completed.size() == 2; }, 0);
    EXPECT_EQ(completed, (std::vector<std::string>{"extra.txt", "song.txt"}));
}

// One damaged bundle lies among the built-in files and the other among the saved ones; each is
// repaired, which makes 2.
TEST_F(Bundles, DamagedCopiesAreReplacedByADownload) {
    engine::WriteFile(AssetDefine::BuildinAssetPath() + "shared.asset", "damaged");
    engine::WriteFile(Content::SavedPath("hero.asset"), "damaged");
    ExpectRepair();
    EXPECT_EQ(Load("hero.preset")->GetError(), "");
    EXPECT_EQ(log.Count("本地文件修复成功"), 2);
}

TEST_F(Bundles, AnUnreadableDownloadIsRepairedOnceAndThenFailsItsDependants) {
    // Both servers publish this folder, so a repeated download brings the same unusable bytes.
    content.packed.Write("content/shared.asset", "no bundle");
    XAssetsFiles::s_CurrentAssets = std::make_shared<XAssetsFiles>();
    ExpectRepair();
    EXPECT_EQ(Load("hero.preset")->GetError(),
              "dependence load error: shared.asset  des=AssetBundle is Null");
    // Summed over both servers, since the repair may turn to either of them.
    EXPECT_EQ(
        content.main.CountRequests("/shared.asset") + content.spare.CountRequests("/shared.asset"),
        2);
}

TEST_F(Bundles, AMissingAssetPackFallsBackToADownload) {
    app.Write("default.xcfg", R"({"m_usePAD": true, "m_GetUrlByPHP": true})");
    ASSERT_TRUE(XConfig::ReadConfigAtFile());
    ExpectRepair();
    EXPECT_EQ(Load("shipped.txt")->GetError(), "");
    // The text loads without an error although its bundle has to come from the main server, in a
    // single request.
    EXPECT_EQ(content.main.CountRequests("/shared.asset"), 1);
}

TEST_F(Bundles, ASavedCopyReachedThroughALinkIsRefused) {
    const test::TempFolder outside;
    // A true copy of the bundle, so that the link alone can be the reason for the refusal.
    std::filesystem::copy_file(content.packed / "content/hero.asset", outside / "hero.asset");
    // Creating a link does not create the folder it goes into.
    engine::MakeFolders(Content::SavedPath(""));
    std::filesystem::create_symlink(outside / "hero.asset", Content::SavedPath("hero.asset"));
    log.Expect("a link in private storage is refused");
    EXPECT_THAT(Load("hero.preset")->GetError(),
                testing::HasSubstr("a link in private storage is refused: " +
                                   Content::SavedPath("hero.asset")));
}

TEST_F(Bundles, AManifestReachedThroughALinkIsRefused) {
    const test::TempFolder outside;
    std::filesystem::copy_file(AssetDefine::BuildinAssetPath() + AssetDefine::AssetManifestName,
                               outside / "manifest");
    engine::MakeFolders(Content::SavedPath(""));
    std::filesystem::create_symlink(outside / "manifest",
                                    Content::SavedPath(AssetDefine::AssetManifestName));
    log.Expect("a link in private storage is refused: " +
               Content::SavedPath(AssetDefine::AssetManifestName));
    // `InitLoaderOptions` reads the manifest, so the link and the expected message have to be in
    // place before it.
    GameLoaderOptions options;
    options.InitLoaderOptions();
    EXPECT_FALSE(options.GetXAssetManifest());
}

}  // namespace
}  // namespace xgame::AssetManagement
