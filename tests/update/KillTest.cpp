/*
 * Runs the real client as a child process against two local content servers, kills it at points
 * spread over an update, and checks that the next run ends well with matching launch files. The
 * fixture packs one source folder twice, as build 1 for the app and build 2 for the servers, and
 * the build number that the script prints tells which build was played. The two kill tests first
 * time an undisturbed update and scale their kill points by it. Each trial there gets a storage
 * folder of its own, so nothing carries over.
 */
#include <chrono>
#include <filesystem>
#include <ranges>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "assets/records/XAssetsFiles.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Md5.h"
#include "engine/content/Bundle.h"
#include "support/GameTest.h"
#include "support/Setup.h"
#include "tools/pack/Pack.h"
#include "tools/serve/ContentServer.h"
#include "tools/serve/WebService.h"
#include "update/UpdateUtility.h"

// POSIX leaves this declaration to the program. It is handed to the child, which so inherits the
// test's environment.
extern char** environ;

namespace xgame {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;
using test::TempFolder;

// The limit for a whole run, counted from the spawn and not from the start of the update.
constexpr auto kPatience = 20s;
// A timed update is cut into this many equal steps: one of 800 ms gives kills at 0, 100, 200 and
// so on up to 700 ms after its log appears.
constexpr int kKillPoints = 8;

/// The program, as a player's phone runs it.
struct Client {
    /// Its status, or -1 when it was killed `killAfter` into its update.
    int Run(const std::string& storage, std::optional<Clock::duration> killAfter = {}) {
        const std::string outputPath = logs / "output.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Spawn actions are carried out in the order they were added, so standard output is
        // already the file when standard error is made a copy of it.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        std::vector<std::string> words{XGAME_CLIENT, "--app", app,
                                       "--storage",  storage, "--headless"};
        std::vector<char*> argv;
        // These pointers lead into `words`, which must stay unchanged until the spawn. The null
        // after them ends the list, as `posix_spawn` requires.
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        const int failed =
            posix_spawn(&child, XGAME_CLIENT, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // `posix_spawn` returns an error number, and zero for success. The actions are destroyed
        // before this check, so both ways out release them.
        if (failed) throw std::runtime_error("cannot start " XGAME_CLIENT);

        const auto start = Clock::now();
        // The appearance of this log marks the start of the update. In a folder that still holds
        // one from an earlier run, the update counts as begun at the first poll that finds it.
        const std::string log = storage + "/A_AssetBundles/launch.log";
        std::optional<Clock::time_point> updateBegan;
        int status = 0;
        // With `WNOHANG` the call gives 0 while the child runs. Once the child has ended, the same
        // call reaps it and fills in `status`.
        while (waitpid(child, &status, WNOHANG) == 0) {
            const auto now = Clock::now();
            if (!updateBegan && engine::FileExists(log)) updateBegan = now;
            // The kill clock starts when the log is first seen, so the time the program takes to
            // start does not shift the kill points. A `killAfter` of zero is due in the very poll
            // that sees the log.
            const bool isDue = killAfter && updateBegan && now - *updateBegan >= *killAfter;
            if (isDue || now - start > kPatience) {
                kill(child, SIGKILL);
                // SIGKILL cannot be caught, so the child has no chance to tidy up. Waiting here
                // makes sure that it is gone, and no longer writes to storage, before the caller
                // looks there.
                waitpid(child, &status, 0);
                // Running out of patience is an error only in a run that was meant to finish. With
                // a kill time, both reasons for the kill return -1.
                if (!killAfter) {
                    throw std::runtime_error("xgame did not end:\n" + engine::ReadFile(outputPath));
                }
                return -1;
            }
            std::this_thread::sleep_for(1ms);
        }
        output = engine::ReadFile(outputPath);
        // Measured up to the poll that found the child gone, so it is coarse by about the length
        // of one sleep. It is zero if the log was never seen.
        update = updateBegan ? Clock::now() - *updateBegan : Clock::duration();
        // A death by signal follows the shell's convention, so that signal 11 gives 139. It cannot
        // be mistaken for the -1 of a kill made here.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    std::string app;
    TempFolder logs;
    // What the last run that ended by itself printed. A killed run leaves this and `update` as
    // they were.
    std::string output;
    /// From the first line of the update's log to the end.
    Clock::duration update{};
};

/// A game whose app ships build 1 while its server publishes build 2, played by the real client.
class Launches : public test::GameTest {
protected:
    Launches() {
        const fs::path sample = fs::path(test::Folder()) / "../../sample/assets";
        fs::copy(fs::path(test::Folder()) / "game", source.Path(), fs::copy_options::recursive);
        for (const char* screen : {"load_background", "gui_default_alert"}) {
            fs::copy(sample / screen, fs::path(source.Path()) / "assets" / screen);
        }
        // The servers are members and exist before this body runs, so their addresses can go into
        // the configuration that both builds pack.
        const engine::Json config = engine::Json::Object{
            {"m_CenterUrl", server.Url()},
            {"m_TestDownloadUrls", engine::Json::Array{server.Url("/"), spare.Url()}}};
        source.Write("default.xcfg", config.Dump(2));
        // What the launcher looks for before the scripts.
        source.Write("assets/start/XGameAudioMixer.mixer", R"({"parameter": "MasterVolume"})");
        source.Write("assets/start/Default-Texture.shader",
                     "@shader Default/Texture\n\n@pass canvas\n@fragment\n"
                     "vec4 Fragment() {\n    return BaseColor();\n}\n");
        source.Write("services.json",
                     R"({"centreSalt": "sea", "imageSalt": "rock", "voiceUrl": ""})");
        // Both builds come from the same folder, so they must be packed one after the other: the
        // second call overwrites what the first one wrote there. Everything else in `source` has
        // to be in place by now.
        Build(1, shipped);
        Build(2, published);
        client.app = shipped / "app";
        serve::ServeContent(server, published / "content");
        serve::ServeContent(spare, published / "content");
        serve::ServeWebService(server, {"sea", "rock", server.Url("/")});
    }

    /// The scripts name their build, and so do the files at launch and the shipped town.
    void Build(int build, const TempFolder& out) {
        const std::string number = std::to_string(build);
        // Quitting with 0 is what lets an undisturbed run end by itself with the status that the
        // tests ask for.
        source.Write("lua/game/main.lua", "return { main = function() print('main of build " +
                                              number + "') Engine.Application.Quit(0) end }\n");
        // The builds differ in the last byte alone: the file is 200,001 bytes long in both, so its
        // size cannot tell them apart.
        source.Write("assets/atlaunch/atlaunch.txt", std::string(200'000, 'a') + number);
        source.Write("assets/town/town.txt", "the town of build " + number);
        pack::Pack(source.Path(), out.Path());
    }

    /// Every file that the game needs at launch is there, as the server lists it, or shipped so.
    void ExpectLaunchFilesOfTheServer(const std::string& storage) {
        const auto listOf = [](const std::string& path) {
            return UpdateUtility::DeFileList(
                UpdateUtility::ReadAssetList(engine::Bundle::OpenFile(path)));
        };
        // The list is read anew at each call, so the check follows whichever build a test has put
        // in the published folder.
        const auto served = listOf(published / "content/files");
        const auto ships = listOf(shipped / "app/A_AssetBundles/files");
        int launchFiles = 0;
        for (const auto& file : served->allFiles) {
            if (!file->Has(XAssetsFiles::LAUNCHDOWNLOAD)) continue;
            ++launchFiles;
            const std::string saved = storage + "/A_AssetBundles/" + file->path;
            const auto* shippedFile = ships->Find(file->path);
            // A saved file takes precedence and must have the server's digest. Without one the
            // app's own copy has to serve, which needs the `BUILDING` flag and an equal digest. A
            // failed ASSERT leaves this helper only, not the test that called it.
            if (engine::FileExists(saved)) {
                EXPECT_EQ(engine::Md5::OfFile(saved), file->md5) << file->path;
            } else {
                ASSERT_TRUE(shippedFile && file->Has(XAssetsFiles::BUILDING)) << file->path;
                EXPECT_EQ(shippedFile->md5, file->md5) << file->path;
            }
        }
        // Without this count, a list with no flagged files would pass the loop unchecked.
        EXPECT_EQ(launchFiles, 2);
        // Without a private version record, the shipped one is in force.
        const std::string saved = storage + "/A_AssetBundles/version.txt";
        EXPECT_EQ(engine::ReadFile(engine::FileExists(saved)
                                       ? saved
                                       : shipped / "app/A_AssetBundles/version.txt"),
                  engine::ReadFile(published / "content/version.txt"));
    }

    serve::HttpServer server;
    serve::HttpServer spare;
    TempFolder source;
    TempFolder shipped;
    TempFolder published;
    Client client;
};

TEST_F(Launches, KilledAtAnyPointOfAnUpdateTheNextHasTheServersLaunchFiles) {
    const TempFolder timed;
    ASSERT_EQ(client.Run(timed.Path()), 0) << client.output;
    const auto whole = client.update;
    ASSERT_THAT(client.output, testing::HasSubstr("main of build 2"));

    // The local hides the member of the same name, hence the `this->`.
    const std::string published = engine::ReadFile(this->published / "content/version.txt");
    int interrupted = 0;
    for (int point = 0; point < kKillPoints; ++point) {
        const TempFolder storage;
        const auto killAfter = whole * point / kKillPoints;
        const int status = client.Run(storage.Path(), killAfter);
        const std::string version = storage / "A_AssetBundles/version.txt";
        // The private version record stands for a finished update: a trial counts as interrupted
        // while that record is absent or differs from the server's.
        if (!engine::FileExists(version) || engine::ReadFile(version) != published) ++interrupted;
        ASSERT_EQ(client.Run(storage.Path()), 0) << "killed at " << point << ", then\n"
                                                 << client.output;
        EXPECT_THAT(client.output, testing::HasSubstr("main of build 2")) << point;
        ExpectLaunchFilesOfTheServer(storage.Path());
        if (status == 0) break;  // It got to the end before the kill.
    }
    // At least five of the eight points must have struck before the new version record was in
    // place, or the test would have shown little.
    EXPECT_GT(interrupted, kKillPoints / 2);
}

TEST_F(Launches, KilledInAnUpdateThatTheServerThenTakesBackTheNextPlaysTheOldBuild) {
    const TempFolder timed;
    ASSERT_EQ(client.Run(timed.Path()), 0) << client.output;
    const auto whole = client.update;
    // `publish` empties the published folder before it copies, so build 2 needs a second home to
    // be brought back from.
    const TempFolder newer;
    fs::copy(published / "content", newer.Path(), fs::copy_options::recursive);
    const auto publish = [&](const fs::path& content) {
        fs::remove_all(published / "content");
        fs::copy(content, published / "content", fs::copy_options::recursive);
    };

    for (int point = 1; point < kKillPoints; ++point) {
        const TempFolder storage;
        // The trial before this one left build 1 published.
        publish(newer.Path());
        if (client.Run(storage.Path(), whole * point / kKillPoints) == 0) break;
        // The server now agrees with the app, and whatever the killed run had fetched of build 2
        // must not be played.
        publish(shipped / "content");
        ASSERT_EQ(client.Run(storage.Path()), 0) << "killed at " << point << ", then\n"
                                                 << client.output;
        EXPECT_THAT(client.output, testing::HasSubstr("main of build 1")) << point;
        ExpectLaunchFilesOfTheServer(storage.Path());
    }
}

TEST_F(Launches, FetchOnlyWhatChangedAndFollowTheServerBack) {
    const TempFolder storage;
    ASSERT_EQ(client.Run(storage.Path()), 0) << client.output;
    EXPECT_THAT(client.output, testing::HasSubstr("main of build 2"));
    EXPECT_EQ(server.CountRequests("/files"), 1);

    // The server's record of requests goes on growing, so the count so far separates the second
    // run's requests from the first's.
    const std::size_t asked = server.Requests().size();
    ASSERT_EQ(client.Run(storage.Path()), 0) << client.output;
    EXPECT_THAT(client.output, testing::HasSubstr("main of build 2"));
    std::vector<std::string> paths;
    for (const auto& request : server.Requests() | std::views::drop(asked)) {
        paths.push_back(request.path);
    }
    EXPECT_THAT(paths, testing::ElementsAre("/version.txt"));

    // The server goes back to the build that the app ships.
    fs::remove_all(published / "content");
    fs::copy(shipped / "content", published / "content", fs::copy_options::recursive);
    ASSERT_EQ(client.Run(storage.Path()), 0) << client.output;
    EXPECT_THAT(client.output, testing::HasSubstr("main of build 1"));
    ExpectLaunchFilesOfTheServer(storage.Path());
}

}  // namespace
}  // namespace xgame
