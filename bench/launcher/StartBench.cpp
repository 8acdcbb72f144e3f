#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/script/TypeRegistry.h"
#include "launcher/AllTypes.h"
#include "support/Limits.h"
#include "tools/pack/Pack.h"
#include "tools/serve/ContentServer.h"
#include "tools/serve/WebService.h"

extern char** environ;

namespace xgame {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// The one-second wait before the update, which the start may take beyond.
constexpr double kUpdateDelay = 1;
constexpr double kBeyondLimit = 0.7;
/// The client's own peak, headless, once the game's `main` has run.
constexpr double kMemoryLimitMB = 64;
constexpr const char* kMainDone = "LuaEnvironment::InitLuaEnv launcher finish.";
/// How often the client's peak is read while it runs.
constexpr int kPollMilliseconds = 20;
/// Frames that the game runs after its main, to show its memory when it has settled.
constexpr const char* kFrames = "150";

/// The sample, or while it has no scripts yet, the launcher tests' game with the sample's screens.
std::string GameFolder(const std::string& scratch) {
    const std::string root = XGAME_ROOT;
    if (fs::exists(root + "/sample/lua/game/main.lua")) return root + "/sample";
    const std::string game = scratch + "/game";
    fs::copy(root + "/tests/launcher/game", game, fs::copy_options::recursive);
    engine::Json bundles = engine::Json::Object();
    for (const char* screen : {"load_background", "gui_default_alert"}) {
        fs::copy(root + "/sample/assets/" + screen, game + "/assets/" + screen,
                 fs::copy_options::recursive);
        bundles.Set(screen, engine::Json::Object{{"standalone", true}});
    }
    auto info = engine::Json::Parse(engine::ReadFile(game + "/game.json"));
    info.Set("bundles", bundles);
    engine::WriteFile(game + "/game.json", info.Dump());
    return game;
}

/// A packed game whose content and web service run here while it lives.
struct PackedGame {
    explicit PackedGame(const std::string& scratch) : folder(scratch) {
        fs::create_directories(scratch);
        RegisterAllTypes(engine::TypeRegistry::Get());
        pack::Pack(GameFolder(scratch), scratch + "/packed");
        serve::ServeContent(server, scratch + "/packed/content");
        const auto services =
            engine::Json::Parse(engine::ReadFile(scratch + "/packed/app/services.json"));
        serve::ServeWebService(server, {services.Find("centreSalt")->AsText(),
                                        services.Find("imageSalt")->AsText(), server.Url("/")});
        const std::string config = scratch + "/packed/app/default.xcfg";
        auto settings = engine::Json::Parse(engine::ReadFile(config));
        settings.Set("m_CenterUrl", server.Url());
        settings.Set("m_TestDownloadUrls", engine::Json::Array{server.Url("/")});
        settings.Set("m_GetUrlByPHP", false);
        engine::WriteFile(config, settings.Dump());
    }

    std::string folder;
    serve::HttpServer server;
};

struct Run {
    std::optional<double> secondsToMain;
    /// The client's peak resident memory when it had run its main, and when last seen alive.
    double peakAtMainMB = 0;
    double peakMB = 0;
};

/// The peak resident memory of a running process, or 0 once it has ended. Unlike the resource usage
/// that `wait4` reports, it holds none of the pages that the child shared with this process.
double PeakMegabytesOf(pid_t process) {
    std::FILE* status = std::fopen(("/proc/" + std::to_string(process) + "/status").c_str(), "r");
    if (!status) return 0;
    char line[256];
    long kilobytes = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1) break;
    }
    std::fclose(status);
    return static_cast<double>(kilobytes) / 1024;
}

/// Runs the client until it ends, noting when its output first shows `marker`.
Run RunClient(std::vector<std::string> arguments, const char* marker) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    arguments.insert(arguments.begin(), XGAME_CLIENT);
    std::vector<char*> argv;
    for (std::string& word : arguments) argv.push_back(word.data());
    argv.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, XGAME_CLIENT, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (failed) throw std::runtime_error("cannot start " XGAME_CLIENT);

    Run run;
    std::string seen;
    char buffer[4096];
    for (pollfd waiting{.fd = output[0], .events = POLLIN};;) {
        run.peakMB = std::max(run.peakMB, PeakMegabytesOf(child));
        if (poll(&waiting, 1, kPollMilliseconds) == 0) continue;
        const ssize_t size = read(output[0], buffer, sizeof buffer);
        if (size <= 0) break;
        seen.append(buffer, static_cast<size_t>(size));
        if (!run.secondsToMain && marker && seen.find(marker) != std::string::npos) {
            run.secondsToMain = std::chrono::duration<double>(Clock::now() - start).count();
            run.peakAtMainMB = PeakMegabytesOf(child);
        }
    }
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return run;
}

void StartToMain(benchmark::State& state) {
    const std::string scratch =
        fs::temp_directory_path() / ("xgame-bench-start-" + std::to_string(getpid()));
    const PackedGame game(scratch);
    std::vector<double> starts, bares, peaksAtMain, peaks;
    for (auto _ : state) {
        fs::remove_all(scratch + "/storage");
        const Run run = RunClient({"--app", scratch + "/packed/app", "--storage",
                                   scratch + "/storage", "--headless", "--frames", kFrames},
                                  kMainDone);
        if (!run.secondsToMain) return state.SkipWithError("the game never reached its main");
        starts.push_back(*run.secondsToMain);
        peaksAtMain.push_back(run.peakAtMainMB);
        peaks.push_back(run.peakMB);
        const Clock::time_point bare = Clock::now();
        RunClient({"--help"}, nullptr);
        bares.push_back(std::chrono::duration<double>(Clock::now() - bare).count());
    }
    std::ranges::sort(starts);
    std::ranges::sort(bares);
    const double start = starts[starts.size() / 2];
    const double bare = bares[bares.size() / 2];
    const double beyond = start - bare - kUpdateDelay;
    state.counters["start_to_main_s"] = start;
    state.counters["bare_start_s"] = bare;
    bench::CheckLimit(state, "beyond_wait_s", beyond, kBeyondLimit);
    bench::CheckLimit(state, "peak_at_main_MB", *std::ranges::max_element(peaksAtMain),
                      kMemoryLimitMB);
    state.counters["settled_peak_MB"] = *std::ranges::max_element(peaks);
    fs::remove_all(scratch);
}
BENCHMARK(StartToMain)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace xgame
