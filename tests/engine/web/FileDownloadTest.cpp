/*
 * Runs downloads from an HTTP server in the test process into a temporary folder, and checks the
 * outcome, the saved file and what is left beside it. The fixture serves one file of 1 MiB and
 * prepares an order with its MD5. Constructing a FileDownload starts it, so a test changes the
 * order or adds server faults before that, and then polls through Finish until the outcome is no
 * longer Running.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/web/FileDownload.h"
#include "support/TempFolder.h"
#include "tools/serve/ContentServer.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using xgame::serve::Fault;
using Outcome = FileDownload::Outcome;

void Await(FunctionRef<bool()> condition) {
    while (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// A temporary may be passed, as it lives until the end of the calling expression, after the poll
// has ended.
Outcome Finish(const FileDownload& download) {
    Await([&] { return download.GetOutcome() != Outcome::Running; });
    return download.GetOutcome();
}

class Downloading : public testing::Test {
protected:
    Downloading() {
        m_Content.Write("file", m_Bytes);
        ServeContent(m_Server, m_Content.Path());
    }

    const std::string m_Bytes = std::string(1 << 20, 'x');
    test::TempFolder m_Content;
    test::TempFolder m_Storage;
    xgame::serve::HttpServer m_Server;
    // Stays below the members that it reads, because members are initialised in the order of their
    // declaration.
    FileDownload::Order m_Order{m_Server.Url("/file"), m_Storage / "a/file.temp",
                                m_Storage / "a/file", Md5::Of(m_Bytes)};
};

TEST_F(Downloading, SavesTheFileAndKeepsAnEqualOneUntouched) {
    const FileDownload download(m_Order);
    ASSERT_EQ(Finish(download), Outcome::Saved) << download.GetError();
    EXPECT_EQ(download.GetBytesReceived(), std::ssize(m_Bytes));
    EXPECT_TRUE(ReadFile(m_Order.savePath) == m_Bytes);

    // The twin shares the file's inode. Writing a new file and moving it over savePath would part
    // the two, so they stay equivalent only if the second download leaves the file in place.
    std::filesystem::create_hard_link(m_Order.savePath, m_Storage / "twin");
    EXPECT_EQ(Finish(FileDownload(m_Order)), Outcome::Saved);
    EXPECT_TRUE(std::filesystem::equivalent(m_Order.savePath, m_Storage / "twin"));
    EXPECT_THAT(ListTree(m_Storage.Path()), ElementsAre("a/file", "twin"));
}

TEST_F(Downloading, TheOldFileSurvivesEveryFailure) {
    WriteFile(m_Order.savePath, "old");
    // The redirect leads to the very bytes that the MD5 expects, so that case fails only because a
    // file address is not followed.
    const std::pair<Fault, Outcome> cases[] = {
        {Fault::Cut(), Outcome::TransferFailed},
        {Fault::Refuse(404), Outcome::TransferFailed},
        {Fault::Refuse(302), Outcome::TransferFailed},
        {Fault::Redirect("file://" + m_Content / "file"), Outcome::TransferFailed},
        {Fault::Corrupt(), Outcome::WrongMd5},
    };
    for (const auto& [fault, expected] : cases) {
        m_Server.Faults().Add("/file", fault.Times(1));
        const FileDownload download(m_Order);
        EXPECT_EQ(Finish(download), expected) << download.GetError();
        EXPECT_EQ(ReadFile(m_Order.savePath), "old");
        EXPECT_FALSE(FileExists(m_Order.tempPath));
    }
}

TEST_F(Downloading, AFullDiskIsAnError) {
    const rlimit limit{1000, 1000};
    // By default this signal ends the process. Once it is ignored, a write beyond the 1000 bytes
    // fails with an error that the download can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    m_Order.md5.clear();
    const FileDownload download(m_Order);
    EXPECT_EQ(Finish(download), Outcome::TransferFailed);
    EXPECT_THAT(download.GetError(), HasSubstr("cannot write"));
    EXPECT_FALSE(FileExists(m_Order.savePath));
}

TEST_F(Downloading, OnlyACheckedFileReplacesAFolderAndNoLinkIsFollowed) {
    m_Storage.Write("a/file/inner", "inner");
    // The link leads into the served folder. If clearing the old folder followed it, the served
    // file would be lost, which the last check would notice.
    std::filesystem::create_directory_symlink(m_Content.Path(), m_Storage / "a/file/link");
    FileDownload::Order unchecked = m_Order;
    unchecked.md5.clear();
    EXPECT_EQ(Finish(FileDownload(unchecked)), Outcome::MoveFailed);
    EXPECT_EQ(Finish(FileDownload(m_Order)), Outcome::Saved);
    EXPECT_TRUE(FileExists(m_Content / "file"));
}

TEST_F(Downloading, ACancelledAttemptCannotDisturbTheNext) {
    // Both bodies have the same size and share the temp and save paths, so only the content tells
    // whose bytes were saved.
    m_Content.Write("other", std::string(m_Bytes.size(), 'y'));
    FileDownload::Order other{m_Server.Url("/other"), m_Order.tempPath, m_Order.savePath};
    for (int round = 0; round < 10; ++round) {
        m_Server.Faults().Add("/other", Fault::Stall());
        {
            const FileDownload cancelled(other);
            // Even rounds cancel in the middle of the transfer, at half of the stalled body, and
            // odd rounds cancel straight after the start.
            if (round % 2 == 0) Await([&] { return cancelled.GetProgress() == 0.5f; });
        }
        const FileDownload next(m_Order);
        m_Server.Faults().Clear();
        ASSERT_EQ(Finish(next), Outcome::Saved) << next.GetError();
        ASSERT_EQ(Md5::OfFile(m_Order.savePath), m_Order.md5);
        // An equal file would be kept as it is, so it has to go for the next round to save afresh.
        RemoveFile(m_Order.savePath);
    }
}

}  // namespace
}  // namespace engine
