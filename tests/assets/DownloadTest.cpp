/*
 * Downloads bundles from the main and the spare test server, with faults set for each, and checks
 * the final state, the saved file, the order and the counts. A test sets the faults and the
 * expected messages, requests a downloader and steps until it is done. Requests are shared by
 * file: asking again before the end gives back the same downloader.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "Content.h"
#include "assets/AssetManager.h"
#include "assets/download/AssetBundleDownloader.h"
#include "core/config/AssetDefine.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "support/GameTest.h"
#include "support/Throws.h"

namespace xgame::AssetManagement {
namespace {

using serve::Fault;
using test::Content;
using testing::ElementsAre;
using testing::HasSubstr;
using State = AssetDownloader::State;

class Download : public test::GameTest {
protected:
    static auto Request(const std::string& file, int priority = 0, int topMark = -1) {
        return AssetBundleDownloader::GetListedBundle(file, priority, topMark);
    }
    static void Finish(const std::shared_ptr<AssetDownloader>& downloader) {
        StepUntil([&] { return downloader->IsDone(); }, 0);
    }

    Content& m_Content = Content::Get();
};

// One row of the suite: what each server does to the file, the state that must result and a
// message that must be logged.
struct Trouble {
    const char* name;
    Fault onMain;
    // Left as {} where the spare server answers properly.
    Fault onSpare;
    State outcome;
    const char* logged;
};

class TroubledDownload : public Download, public testing::WithParamInterface<Trouble> {};

TEST_P(TroubledDownload, TriesTheSpareServerAndKeepsTheOldFileOnFailure) {
    const Trouble& trouble = GetParam();
    const std::string path = Content::SavedPath("hero.asset");
    // An earlier version of the file, which a failed download has to leave in place.
    engine::WriteFile(path, "old");
    m_Content.main.Faults().Add("/hero.asset", trouble.onMain);
    m_Content.spare.Faults().Add("/hero.asset", trouble.onSpare);
    log.Expect(trouble.logged);
    log.Allow("成功修复下载文件");

    const auto downloader = Request("hero.asset");
    Finish(downloader);
    EXPECT_EQ(downloader->GetState(), trouble.outcome) << downloader->GetError();
    const bool isSaved = trouble.outcome == State::Done;
    EXPECT_EQ(engine::ReadFile(path),
              isSaved ? engine::ReadFile(m_Content.packed / "content/hero.asset") : "old");
    // The temporary file must be gone after success and failure alike.
    EXPECT_FALSE(engine::FileExists(downloader->GetTempDownloadPath()));
    // The spare server is asked once in each row, even where it fails as well.
    EXPECT_EQ(m_Content.spare.CountRequests("/hero.asset"), 1);
    // `isSaved` counts as 1 or 0: a saved file adds one to the total, and a failure adds one error
    // instead.
    EXPECT_EQ(AssetManager::Instance().GetDownloadManager().GetDownloadTotalCount(), isSaved);
    EXPECT_EQ(AssetManager::Instance().GetDownloadManager().GetAllError().size(), !isSaved);
}

// The last argument names each instance after its row, such as CutTwice. Two cuts end in Error,
// while two corrupt replies end in ErrorMd5.
INSTANTIATE_TEST_SUITE_P(
    , TroubledDownload,
    testing::Values(Trouble{"Refused", Fault::Refuse(), {}, State::Done, "下载异常修复"},
                    Trouble{"Cut", Fault::Cut(), {}, State::Done, "下载异常修复"},
                    Trouble{"Corrupt", Fault::Corrupt(), {}, State::Done, "md5异常修复"},
                    Trouble{"CutTwice", Fault::Cut(), Fault::Cut(), State::Error, "下载异常修复"},
                    Trouble{"CorruptTwice", Fault::Corrupt(), Fault::Corrupt(), State::ErrorMd5,
                            "md5异常修复"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Download, WithoutASpareServerARetryGetsANewAddress) {
    AssetDefine::RemoteSpareUrls().clear();
    // Only the first request is refused, so the retry succeeds on the same server.
    m_Content.main.Faults().Add("/hero.asset", Fault::Refuse().Times(1));
    log.Expect("AssetDefine.RemoteSpareUrls.Count:0 index:0");
    log.Allow("修复");
    Finish(Request("hero.asset"));
    const auto requests = m_Content.main.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // No value fits both patterns, 32 hexadecimal digits here and 14 decimal ones below, so the
    // retry must use another address.
    EXPECT_THAT(requests[0].target, testing::MatchesRegex("//hero.asset\\?v=[0-9a-f]{32}"));
    EXPECT_THAT(requests[1].target, testing::MatchesRegex("//hero.asset\\?v=[0-9]{14}"));
}

TEST_F(Download, TheFifthStallEndsIt) {
    m_Content.main.Faults().Add("/hero.asset", Fault::Stall());
    m_Content.spare.Faults().Add("/hero.asset", Fault::Stall());
    log.Expect("下载超时重试修复");
    const auto downloader = Request("hero.asset");
    StepUntil([&] { return downloader->IsDone(); }, 1);
    // Four repairs follow the first attempt, which makes five stalls; the fifth ends in the error,
    // so the error and the log both say 4.
    EXPECT_THAT(downloader->GetError(), HasSubstr("timeoutErrRepairCount:4"));
    EXPECT_EQ(log.Count("下载超时重试修复"), 4);
}

// The scene mark comes first and the UI mark second, although both have priority 1. The others
// follow by falling priority, 1010 before 1003, so the file requested first is finished last.
TEST_F(Download, MarksAndThenPrioritiesDecideTheOrder) {
    const auto last = Request("hero.asset", 1003);
    Request("music.asset", 1010);
    Request("extra.asset", 1, AssetLoader::kUiMark);
    Request("shared.asset", 1, AssetLoader::kSceneMark);
    Finish(last);
    EXPECT_THAT(AssetManager::Instance().GetDownloadManager().GetAlreadyDownloaded(),
                ElementsAre(HasSubstr("shared"), HasSubstr("extra"), HasSubstr("music"),
                            HasSubstr("hero")));
}

TEST_F(Download, APausedOrAbortedOneRunsAgainAndCountsOnce) {
    m_Content.main.Faults().Add("/hero.asset", Fault::Stall());
    m_Content.spare.Faults().Add("/hero.asset", Fault::Stall());
    const auto downloader = Request("hero.asset");
    const auto isUnderWay = [&] {
        return downloader->IsLoading() && downloader->bytesReceived > 0;
    };
    StepUntil(isUnderWay, 0);
    downloader->Pause();
    // Waits for the same condition after the pause, with no new request: the download has to
    // resume by itself.
    StepUntil(isUnderWay, 0);
    downloader->Abort();
    Step();

    m_Content.main.Faults().Clear();
    m_Content.spare.Faults().Clear();
    // After an abort, a request takes up the old downloader again and does not make a second one.
    ASSERT_EQ(Request("hero.asset"), downloader);
    std::shared_ptr<AssetDownloader> next;
    // Requests the file from within the completion, when the finished downloader may no longer be
    // handed out.
    downloader->onComplete = [&] { next = Request("hero.asset"); };
    Finish(downloader);
    EXPECT_TRUE(engine::FileExists(Content::SavedPath("hero.asset")));
    EXPECT_EQ(AssetManager::Instance().GetDownloadManager().GetDownloadTotalCount(), 1);
    EXPECT_NE(next, downloader);
}

TEST_F(Download, NothingIsWrittenOrReadThroughALinkInStorage) {
    const test::TempFolder outside;
    engine::MakeFolders(Content::SavedPath(""));
    // One link stands for a folder on the way to the file, the other for the file itself.
    std::filesystem::create_directory_symlink(outside.Path(), Content::SavedPath("linked"));
    std::filesystem::create_symlink(outside / "hero.asset", Content::SavedPath("hero.asset"));

    for (const std::string& path : {Content::SavedPath("linked/hero.asset"), std::string()}) {
        const auto downloader = AssetFileThreadDownloader::Get("hero.asset", path, "", "", 0, 0);
        Finish(downloader);
        EXPECT_EQ(downloader->GetState(), State::Error);
        EXPECT_THAT(downloader->GetError(), HasSubstr("a link in private storage is refused"));
    }
    // The message names the link that was met, not the whole path that was asked for.
    EXPECT_THROWS(XFileUtility::WriteBytes(Content::SavedPath("linked/a/b"), "x"),
                  "a link in private storage is refused: " + Content::SavedPath("linked"));
    std::string error;
    EXPECT_FALSE(XFileUtility::ReadPersistentAssetBundle("linked/hero.asset", error));
    EXPECT_THAT(error, HasSubstr("a link in private storage is refused"));
    // The errors alone would not prove it: the folder behind the links must still be empty.
    EXPECT_TRUE(engine::ListTree(outside.Path()).empty());
}

}  // namespace
}  // namespace xgame::AssetManagement
