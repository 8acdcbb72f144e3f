#include <filesystem>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "devtools/checker/AssetsFileOrm.h"
#include "engine/base/Files.h"
#include "support/Setup.h"
#include "support/TempFolder.h"
#include "support/Throws.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct CheckRun {
    int status = 0;
    std::string output;
};

/// The checker as a build machine runs it, on a folder of its own.
CheckRun Check(const std::string& folder) {
    const TempFolder logs;
    const std::string outputPath = logs / "output.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::string program = XGAME_FILEORM;
    std::string argument = folder;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, XGAME_FILEORM, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " XGAME_FILEORM);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::ReadFile(outputPath)};
}

/// A copy of the lists beside this file.
std::string CopyBuilds(const TempFolder& folder) {
    fs::copy(std::string(Folder()) + "/builds", folder.Path(), fs::copy_options::recursive);
    return folder.Path();
}

TEST(FileOrm, ReportsEachRepeatAgainstItsFirstOccurrenceAcrossLists) {
    const TempFolder folder;
    const std::string builds = CopyBuilds(folder);
    const CheckRun run = Check(builds);
    const std::vector<std::string> lines = {
        "AssetsFileOrm::Load() fileorm.txt count 2",
        "AssetsFileOrm::Load() add orm path = " + builds + "/android/fileorm.txt",
        "AssetsFileOrm::Load() add orm path = " + builds + "/ios/fileorm.txt",
        "重复资源 AssetName [button.png]:[assets/ui/button.png]   "
        "[button.png]:[assets/home/button.png]",
        "重复资源包 AssetBundleName [ui/login]:[1a2b]   [ui/login-ios]:[1a2b]",
        "重复资源包 AssetBundleName [ui/login]:[1a2b]   [ui/shop]:[1a2b]",
        "重复资源 AssetName [button.png]:[assets/ui/button.png]   "
        "[button.png]:[assets/shop/button.png]",
    };
    std::string log, console;
    for (const std::string& line : lines) {
        log += line + "\r\n";
        console += line + "\n";
    }
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, console);
    EXPECT_EQ(engine::ReadFile(builds + "/error.log"), log);

    // A second run starts a fresh log.
    EXPECT_EQ(Check(builds).status, 0);
    EXPECT_EQ(engine::ReadFile(builds + "/error.log"), log);
}

TEST(FileOrm, ASecondDirectoryOfANameStopsTheLoadBeforeAnyCheck) {
    const TempFolder folder;
    const std::string builds = CopyBuilds(folder);
    fs::create_directories(builds + "/old");
    fs::copy(builds + "/android", builds + "/old/android");
    const CheckRun run = Check(builds);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("the directory name android was read already: " + builds +
                                      "/old/android/fileorm.txt"));
    const std::string log = engine::ReadFile(builds + "/error.log");
    EXPECT_THAT(log, HasSubstr("fileorm.txt count 3\r\n"));
    EXPECT_THAT(log, testing::Not(HasSubstr("重复")));
}

TEST(FileOrm, AMissingFolderIsSaidOnTheConsoleOnly) {
    const TempFolder folder;
    const CheckRun run = Check(folder / "absent");
    EXPECT_EQ(run.output, "AssetsFileOrm::Load() 目录不存在 folder=" + (folder / "absent") + "\n");
    EXPECT_FALSE(fs::exists(folder / "absent/error.log"));
}

TEST(FileOrm, ADamagedListStopsTheLoadWithItsErrorAndItsPath) {
    const TempFolder folder;
    const std::string builds = CopyBuilds(folder);
    for (const char* damage : {R"({"p_AssetBundleList": [{"p_Assets": 3}]})",
                               "{\"p_AssetBundleList\": [", R"({"p_AssetBundleList": "all"})"}) {
        engine::WriteFile(builds + "/ios/fileorm.txt", damage);
        const CheckRun run = Check(builds);
        EXPECT_EQ(run.status, 1) << damage;
        EXPECT_THAT(run.output, HasSubstr("the list " + builds + "/ios/fileorm.txt is damaged: "))
            << damage;
        EXPECT_THAT(engine::ReadFile(builds + "/error.log"),
                    testing::Not(HasSubstr("ios/fileorm")));
    }
}

TEST(FileOrm, ALinkPlantedAsTheLogIsRefusedAndWhatItLeadsToKept) {
    const TempFolder folder;
    const std::string builds = CopyBuilds(folder);
    engine::WriteFile(folder / "precious.txt", "kept");
    fs::create_symlink(folder / "precious.txt", builds + "/error.log");
    const CheckRun run = Check(builds);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("error.log in the folder " + builds + " is a link"));
    EXPECT_EQ(engine::ReadFile(folder / "precious.txt"), "kept");

    // A second name of another file is replaced by a log of its own, not emptied.
    fs::remove(builds + "/error.log");
    fs::create_hard_link(folder / "precious.txt", builds + "/error.log");
    EXPECT_EQ(Check(builds).status, 0);
    EXPECT_EQ(engine::ReadFile(folder / "precious.txt"), "kept");
    EXPECT_THAT(engine::ReadFile(builds + "/error.log"), HasSubstr("fileorm.txt count 2\r\n"));
}

TEST(FileOrm, NullMembersReadAsAbsent) {
    const TempFolder folder;
    const std::string builds = CopyBuilds(folder);
    engine::WriteFile(builds + "/ios/fileorm.txt", R"({"p_AssetBundleList": [
        {"p_AssetBundleName": null, "p_AssetHashBundleName": "1a2b", "p_Assets": null},
        {"p_AssetBundleName": "fonts", "p_AssetHashBundleName": "7a8b",
         "p_Assets": [{"p_AssetName": "login.preset", "p_AssetPath": null}]}]})");
    const CheckRun run = Check(builds);
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.output,
                HasSubstr("重复资源包 AssetBundleName [ui/login]:[1a2b]   []:[1a2b]\n"));
    EXPECT_THAT(run.output,
                HasSubstr("重复资源 AssetName [login.preset]:[assets/ui/login.preset]   "
                          "[login.preset]:[]\n"));
}

TEST(FileOrm, DigestsAFileOrSaysWhyItCannot) {
    const TempFolder folder;
    engine::WriteFile(folder / "list.txt", "abc");
    EXPECT_EQ(xgame::AssetsFileOrm::Md5File(folder / "list.txt"),
              "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THROWS(xgame::AssetsFileOrm::Md5File(folder / "none.txt"), "md5file() fail, error:");
}

}  // namespace
}  // namespace test
