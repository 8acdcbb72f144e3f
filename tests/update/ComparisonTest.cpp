/*
 * Checks how UpdateComparison sorts the files of a new build into those to fetch at launch, those
 * to fetch in the background and those already in place, and what it does to the private copies on
 * disk. MakeFile and ListOf build the lists, the tests write copies into Folder(), and Compare
 * steps until the comparison is done and returns its result. A table of cases covers single files;
 * the remaining tests cover the launch tag, staged builds, destruction in mid-run and a file that
 * cannot be dealt with. Fresh bytes stand for the new build and stale ones for an older build.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "assets/records/XAssetsFiles.h"
#include "core/config/AssetDefine.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "support/GameTest.h"
#include "update/UpdateComparison.h"

namespace xgame {
namespace {

using enum XAssetsFiles::FileOptions;
using File = XAssetsFiles::FileStruct;

constexpr const char* kFresh = "the bytes of this build";
constexpr const char* kStale = "the bytes of an older build";

// Copy is what lies on disk, Entry is what a list claims, and the two can disagree: a stale copy
// under a Same entry tells whether the bytes or the list are believed.
enum class Copy { None, Fresh, Stale };
enum class Entry { None, Same, Old };
enum class Outcome { UpToDate, Launch, Background };

// The checksum comes from the bytes, but the size is 100 whatever their length, which the log
// check relies on. Options arrive as an int so that flags can be combined, and the tag must fit in
// eight signed bits.
std::shared_ptr<File> MakeFile(const std::string& path, int options, int tag, const char* bytes) {
    auto file = std::make_shared<File>();
    file->path = path;
    file->md5 = engine::Md5::Of(bytes);
    file->size = 100;
    file->tag = static_cast<std::int8_t>(tag);
    file->options = static_cast<XAssetsFiles::FileOptions>(options);
    return file;
}

// Fills both the ordered list and the map by path, which must agree. Both share the given File
// objects. If a path came twice, the list would keep both files and the map only the last.
std::shared_ptr<XAssetsFiles> ListOf(const std::vector<std::shared_ptr<File>>& files) {
    auto list = std::make_shared<XAssetsFiles>();
    for (const auto& file : files) {
        list->allFiles.push_back(file);
        list->allFilesMap[file->path] = file;
    }
    return list;
}

struct Case {
    // Becomes part of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    int options;
    Copy copy;
    Entry reference;
    Entry shipped;
    Outcome outcome;
    /// Whether the private copy is there afterwards.
    bool isKept;
    // A tag of -1 matches no launch tag; the parameterized test compares with launch tag 3.
    int tag = -1;
};

class Comparison : public test::GameTest, public testing::WithParamInterface<Case> {
protected:
    static UpdateComparison::Result Compare(UpdateComparison::Lists lists) {
        UpdateComparison comparison(std::move(lists), Folder());
        StepUntil([&] { return comparison.IsDone(); }, 0);
        EXPECT_EQ(comparison.GetProgress(), 1);
        return comparison.GetResult();
    }
    static std::string Folder() { return AssetManagement::AssetDefine::ExternalSDCardsPath(); }
};

TEST_P(Comparison, SortsAFileByItsCopiesAndItsFlags) {
    const Case& test = GetParam();
    const auto newest = MakeFile("a/file.asset", test.options, test.tag, kFresh);
    // Entry::None gives an empty list and not a null one. Otherwise the entry differs from the
    // newest at most in its checksum.
    const auto entryOf = [&](Entry entry) -> std::shared_ptr<XAssetsFiles> {
        if (entry == Entry::None) return ListOf({});
        return ListOf({MakeFile(newest->path, test.options, test.tag,
                                entry == Entry::Same ? kFresh : kStale)});
    };
    const std::string path = Folder() + newest->path;
    if (test.copy != Copy::None)
        engine::WriteFile(path, test.copy == Copy::Fresh ? kFresh : kStale);

    const auto result = Compare({.newest = ListOf({newest}),
                                 .reference = entryOf(test.reference),
                                 .shipped = entryOf(test.shipped),
                                 .launchTag = 3});
    // Launch is looked at first, then background; a file in neither list needs no fetching.
    const Outcome outcome = !result.launch.empty()       ? Outcome::Launch
                            : !result.background.empty() ? Outcome::Background
                                                         : Outcome::UpToDate;
    EXPECT_EQ(outcome, test.outcome);
    EXPECT_EQ(engine::FileExists(path), test.isKept);
    // Code counts only if it is fetched at launch: AtLaunch sets the flag, while CodeThatCanWait,
    // with tag 2 against 3, goes to the background and leaves it unset.
    EXPECT_EQ(result.hasDll, outcome == Outcome::Launch && (test.options & DLL) != 0);
}

// Several cases differ in one input. Missing and ShippedWillDo both have a matching shipped entry
// and no copy, but only the one flagged BUILDING can do without a download.
// ScriptIsCheckedByItsBytes and OtherFilesTrustTheList both have a stale copy under a matching
// reference entry; the LUA file is fetched, the other is taken as current. NoReference loses even
// a fresh copy, because no entry vouches for it. Stale copies are deleted, except that a script
// stays until its replacement comes.
INSTANTIATE_TEST_SUITE_P(, Comparison,
                         testing::Values(Case{"Current", NONE, Copy::Fresh, Entry::Same,
                                              Entry::None, Outcome::UpToDate, true},
                                         Case{"Missing", NONE, Copy::None, Entry::Same, Entry::Same,
                                              Outcome::Background, false},
                                         Case{"ShippedWillDo", BUILDING, Copy::None, Entry::None,
                                              Entry::Same, Outcome::UpToDate, false},
                                         Case{"CurrentBeatsShipped", BUILDING, Copy::Fresh,
                                              Entry::Same, Entry::Old, Outcome::UpToDate, true},
                                         Case{"StaleGivesWayToShipped", BUILDING, Copy::Stale,
                                              Entry::Old, Entry::Same, Outcome::UpToDate, false},
                                         Case{"StaleIsDeleted", NONE, Copy::Stale, Entry::Old,
                                              Entry::None, Outcome::Background, false},
                                         Case{"StaleScriptIsKept", LUA, Copy::Stale, Entry::Old,
                                              Entry::None, Outcome::Background, true},
                                         Case{"ScriptIsCheckedByItsBytes", LUA, Copy::Stale,
                                              Entry::Same, Entry::None, Outcome::Background, true},
                                         Case{"OtherFilesTrustTheList", NONE, Copy::Stale,
                                              Entry::Same, Entry::None, Outcome::UpToDate, true},
                                         Case{"NoReference", NONE, Copy::Fresh, Entry::None,
                                              Entry::None, Outcome::Background, false},
                                         Case{"AtLaunch", LAUNCHDOWNLOAD | DLL, Copy::None,
                                              Entry::None, Entry::None, Outcome::Launch, false},
                                         Case{"LaunchTag", NONE, Copy::None, Entry::None,
                                              Entry::None, Outcome::Launch, false, 3},
                                         Case{"CodeThatCanWait", DLL, Copy::None, Entry::None,
                                              Entry::None, Outcome::Background, false, 2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Comparison, WithoutALaunchTagOnlyFlaggedFilesAreFetchedAtLaunch) {
    const auto tagged = MakeFile("tagged.asset", NONE, 3, kFresh);
    const auto flagged = MakeFile("flagged.asset", LAUNCHDOWNLOAD, -1, kFresh);
    // The flagged file has tag -1 as well, so it goes to launch by its flag, while tag 3 no longer
    // counts for anything.
    const auto result = Compare({.newest = ListOf({tagged, flagged}), .launchTag = -1});
    EXPECT_EQ(result.launch, XAssetsFiles::Files{flagged});
    EXPECT_EQ(result.background, XAssetsFiles::Files{tagged});
    // The search matches the padding and double spaces exactly, so any change to the log's layout
    // has to be made here too.
    EXPECT_TRUE(engine::ReadFile(Folder() + "launch.log")
                    .find("LaunchDownload                 -> "
                          "name=flagged.asset  size=100 B "
                          "tag=-1 exist=False isBuilding=False") != std::string::npos);
}

TEST_F(Comparison, AStagedBuildLeavesTheCopiesInForceAndListsThoseInItsWay) {
    const auto atLaunch = MakeFile("launch.asset", LAUNCHDOWNLOAD, -1, kFresh);
    const auto later = MakeFile("later.asset", NONE, -1, kFresh);
    const auto shipped = MakeFile("shipped.asset", BUILDING, -1, kFresh);
    const auto old = ListOf({MakeFile(atLaunch->path, LAUNCHDOWNLOAD, -1, kStale),
                             MakeFile(later->path, NONE, -1, kStale),
                             MakeFile(shipped->path, BUILDING, -1, kStale)});
    for (const bool isStaged : {false, true}) {
        // Written afresh in each pass, because the unstaged pass deletes all three.
        for (const auto& file : {atLaunch, later, shipped})
            engine::WriteFile(Folder() + file->path, kStale);
        const auto result = Compare({.newest = ListOf({atLaunch, later, shipped}),
                                     .reference = old,
                                     .shipped = ListOf({shipped}),
                                     .isStaged = isStaged});
        // Staging does not change what is fetched. The shipped file is in neither list, as the
        // build's own copy matches the newest entry.
        EXPECT_EQ(result.launch, XAssetsFiles::Files{atLaunch});
        EXPECT_EQ(result.background, XAssetsFiles::Files{later});
        for (const auto& file : {atLaunch, later, shipped})
            EXPECT_EQ(engine::FileExists(Folder() + file->path), isStaged) << file->path;
        const std::vector<std::string> inTheWay{"launch.asset", "later.asset", "shipped.asset"};
        // The names follow the order of the newest list. An unstaged comparison has already
        // removed the copies and so reports none.
        EXPECT_EQ(result.stale, isStaged ? inTheWay : std::vector<std::string>());
    }
}

TEST_F(Comparison, ADestroyedComparisonStopsAtTheFileInHand) {
    // There must be enough files that the deletion cannot finish before the destructor runs, or
    // none would be left to count.
    constexpr int kFiles = 5000;
    std::vector<std::shared_ptr<File>> files;
    for (int i = 0; i < kFiles; ++i) {
        files.push_back(MakeFile("stale/" + std::to_string(i), NONE, -1, kFresh));
        engine::AppendToFile(Folder() + files.back()->path, kStale);
    }
    {
        const UpdateComparison comparison({.newest = ListOf(files)}, Folder());
    }
    const auto left = engine::ListFiles(Folder() + "stale").size();
    EXPECT_GT(left, 0u);
    StepFor(0.1f);
    // An unchanged count after further time shows that no work goes on once the object is gone.
    EXPECT_EQ(engine::ListFiles(Folder() + "stale").size(), left);
}

/// Whether the file could be made one that not even its owner can delete, or made deletable again.
bool SetImmutable(const std::string& path, bool isImmutable) {
    // The flags are read first so that only the immutable bit changes and the file's others
    // survive. If reading fails, the && below skips the write, and the descriptor is closed either
    // way. Setting the bit needs a privilege as well as a file system that supports it, so callers
    // must expect false.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    int flags = 0;
    bool isDone = ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    isDone = isDone && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    close(file);
    return isDone;
}

TEST_F(Comparison, AFileThatCannotBeExaminedIsFetchedAndTheRestGoOn) {
    const auto stuck = MakeFile("stuck.asset", NONE, -1, kFresh);
    const auto next = MakeFile("next.asset", NONE, -1, kFresh);
    const std::string path = Folder() + stuck->path;
    engine::WriteFile(path, kStale);
    // Skips before the log message is expected, since without an immutable file it would not be
    // logged.
    if (!SetImmutable(path, true)) GTEST_SKIP() << "this file system keeps no immutable files";
    log.Expect("LaunchUpdate::CollectNeedDownloadFiles. stuck.asset error=");
    const auto result = Compare({.newest = ListOf({stuck, next})});
    // Lifted as soon as the comparison is over, because the file could not be deleted while the
    // bit is set.
    SetImmutable(path, false);
    // The stuck file is still listed for fetching, and the one after it is examined as usual.
    EXPECT_EQ(result.background, (XAssetsFiles::Files{stuck, next}));
}

}  // namespace
}  // namespace xgame
