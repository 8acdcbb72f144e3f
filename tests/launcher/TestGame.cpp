/*
 * Prepares a small game for a test and runs the client program on it. The constructor gathers the
 * sources in a temporary folder, where Write can change them until Pack turns them into an app and
 * its content. Pack also writes the server's addresses into the configuration and then lets that
 * server answer for both content and web service. RunClient is independent of this: it starts the
 * client, waits with a time limit and returns its status and output.
 */
#include "TestGame.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/base/Files.h"
#include "support/Setup.h"
#include "tools/pack/Pack.h"
#include "tools/serve/ContentServer.h"
#include "tools/serve/WebService.h"

// POSIX leaves it to the program to declare this variable, which hands the test's environment on
// to the client.
extern char** environ;

namespace test {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto kClientPatience = 60s;

void CopyFolder(const std::string& from, const std::string& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace

TestGame::TestGame() {
    CopyFolder(std::string(Folder()) + "/game", source.Path());
    for (const char* screen : {"load_background", "gui_default_alert"}) {
        CopyFolder(std::string(XGAME_SAMPLE) + "/assets/" + screen,
                   source / (std::string("assets/") + screen));
    }
    // Both screens copied from the sample are declared as standalone bundles. Set puts this object
    // in place of any "bundles" entry that "game.json" had.
    auto game = engine::Json::Parse(engine::ReadFile(source / "game.json"));
    engine::Json bundles = engine::Json::Object();
    for (const char* screen : {"load_background", "gui_default_alert"}) {
        bundles.Set(screen, engine::Json::Object{{"standalone", true}});
    }
    game.Set("bundles", bundles);
    Write("game.json", game.Dump(2));
}

void TestGame::Write(std::string_view relative, std::string_view bytes) const {
    source.Write(relative, bytes);
}

void TestGame::Pack(const engine::Json& config) {
    auto settings = engine::Json::Parse(engine::ReadFile(source / "default.xcfg"));
    settings.Set("m_CenterUrl", CentreUrl());
    settings.Set("m_TestDownloadUrls", engine::Json::Array{server.Url("/")});
    // The caller's keys come last, so they can override even the two addresses set above.
    for (const auto& [key, value] : config.AsObject()) settings.Set(key, value);
    Write("default.xcfg", settings.Dump(2));
    // Packing reads the source folder, so the merged settings must be written before it, and the
    // content can be served once it is done.
    xgame::pack::Pack(source.Path(), packed.Path());
    xgame::serve::ServeContent(server, Content());
    xgame::serve::ServeWebService(
        server, {std::string(kCentreSalt), std::string(kImageSalt), server.Url("/")});
}

ClientRun RunClient(const std::vector<std::string>& arguments) {
    const TempFolder logs;
    const std::string outputPath = logs / "output.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output goes to a file and not a pipe, so a talkative client cannot block on a full pipe
    // while this function waits. Standard error is duplicated afterwards, so both streams share
    // one file position and keep their order.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<std::string> words{XGAME_CLIENT};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of "words", which must not change or go away until the
    // client has been started. The list has to end with a null pointer.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn returns an error number, with zero for success, and does not report through
    // errno.
    const int failed = posix_spawn(&child, XGAME_CLIENT, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " XGAME_CLIENT);

    const auto deadline = std::chrono::steady_clock::now() + kClientPatience;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // The killed client is waited for as well, so that no zombie process remains.
            waitpid(child, &status, 0);
            throw std::runtime_error("xgame did not end");
        }
        std::this_thread::sleep_for(10ms);
    }
    // An exit code is passed on as it is, and a signal is added to 128, as shells do: a client
    // ended by signal 11 gives 139.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            engine::ReadFile(outputPath)};
}

}  // namespace test
