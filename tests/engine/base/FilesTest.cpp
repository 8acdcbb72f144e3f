/*
 * Checks the file functions on real temporary folders, and the path functions on text alone. The
 * file tests look at the folder afterwards as well as at results and errors, so leftovers and
 * wrong removals show up.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "support/TempFolder.h"
#include "support/Throws.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Files, WritesMovesListsAndRemoves) {
    const test::TempFolder folder;
    WriteFile(folder / "a/b/one", "old and long");
    // The shorter text replaces the longer one entirely, and its null byte counts as content.
    WriteFile(folder / "a/b/one", "x\0"s);
    AppendToFile(folder / "a/b/one", "y");
    WriteFile(folder / "a/empty", {});
    // The target folder does not exist yet and must be made. The old one stays behind empty, so
    // ListFolders names b while ListTree, which lists files, does not.
    MoveFile(folder / "a/b/one", folder / "a/c/two");
    EXPECT_EQ(ReadFile(folder / "a/c/two"), "x\0y"s);
    EXPECT_EQ(FileSize(folder / "a/empty"), 0);
    EXPECT_FALSE(FileExists(folder / "a"));
    EXPECT_THAT(ListTree(folder / "a/"), ElementsAre("c/two", "empty"));
    EXPECT_THAT(ListFiles(folder / "a"), ElementsAre("empty"));
    EXPECT_THAT(ListFolders(folder / "a"), ElementsAre("b", "c"));
    EXPECT_TRUE(RemoveFile(folder / "a/empty"));
    // A file that is already gone is reported by the result, not by an error.
    EXPECT_FALSE(RemoveFile(folder / "a/empty"));
}

TEST(Files, FailuresNameThePathAndLeaveNothingBehind) {
    const test::TempFolder folder;
    folder.Write("taken/file", "");
    EXPECT_THROWS(ReadFile(folder / "missing"), "missing: No such file");
    EXPECT_THROWS(ReadFile(folder / "taken"), "Is a directory");
    // This device never ends, so a read that waited for its end would not return.
    EXPECT_THROWS(ReadFile("/dev/zero"), "cannot read /dev/zero");
    EXPECT_THROWS(WriteFile(folder / "taken", "x"), "cannot write");
    // The system would stop at the null byte and remove taken/file, which the listing below
    // expects to find.
    EXPECT_THROWS(RemoveFile(folder / "taken/file\0.tmp"s), "cannot use");
    EXPECT_THAT(ListTree(folder.Path()), ElementsAre("taken/file"));
}

TEST(Files, RemovingATreeFollowsNoLink) {
    const test::TempFolder folder;
    folder.Write("kept/file", "");
    folder.Write("tree/file", "");
    std::filesystem::create_directory_symlink(folder / "kept", folder / "tree/link");
    std::filesystem::create_directory_symlink(folder / "kept", folder / "link");
    // With a trailing slash the system resolves a link to its target, yet only the link may go. A
    // missing path is no error.
    for (const char* path : {"tree", "link/", "missing"}) RemoveTree(folder / path);
    EXPECT_THAT(ListFolders(folder.Path()), ElementsAre("kept"));
    EXPECT_TRUE(FileExists(folder / "kept/file"));
}

TEST(Paths, AreTakenApartAndJoined) {
    EXPECT_EQ(JoinPath("a/", "/b"), "a/b");
    // A backslash separates folders too.
    EXPECT_EQ(NormalizePath("a\\.//b/../c"), "a/c");
    EXPECT_EQ(FolderOf("/a"), "/");
    EXPECT_EQ(FolderOf("a"), "");
    EXPECT_EQ(StemOf("ui/icon.big.png"), "icon.big");
    // The dot belongs to a folder, not to the file.
    EXPECT_EQ(ExtensionOf("v1.0/files"), "");
}

TEST(Paths, OnlyThoseThatLeadDownAreSafe) {
    // Two dots inside a name are harmless; only a whole part of ".." climbs.
    EXPECT_TRUE(IsSafeRelativePath("00/a..b.asset"));
    for (const auto& path : {""s, "."s, "/etc"s, "a/../../b"s, "a/"s, "..\\b"s, "a\0b"s}) {
        EXPECT_FALSE(IsSafeRelativePath(path)) << path;
    }
}

}  // namespace
}  // namespace engine
