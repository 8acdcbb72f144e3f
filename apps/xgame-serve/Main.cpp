/*
 * Runs local servers in one process until SIGINT or SIGTERM arrives. The command line fills one
 * Options, which Serve then reads to build an HTTP server, a game server and a scene-profiling
 * server. Content, web service and voice service share the HTTP server, and the last two exist
 * only when a services file is given. Each server's port can be written to a file, so that a
 * script can find a port that was picked at run time.
 */
#include <csignal>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "tools/serve/ContentServer.h"
#include "tools/serve/GameServer.h"
#include "tools/serve/HttpServer.h"
#include "tools/serve/ProfileServer.h"
#include "tools/serve/SampleGame.h"
#include "tools/serve/VoiceService.h"
#include "tools/serve/WebService.h"

namespace {

using namespace xgame::serve;

// A port of 0 asks for a free one. An empty path switches its feature off: no content, no services
// or no port file.
struct Options {
    std::string content;
    std::string services;
    int port = 0;
    std::string portFile;
    int gamePort = 0;
    std::string gamePortFile;
    int profilePort = 0;
    std::string profilePortFile;
    std::vector<std::pair<std::string, Fault>> faults;
};

// Adds an option that takes one or more paths and pairs each with the same fault. For example,
// "--cut /a /b" appends two entries, one for /a and one for /b, both with Fault::Cut().
void AddFaultOption(CLI::App& app, Options& options, const char* name, const Fault& fault,
                    const char* help) {
    // The fault is copied because callers pass a temporary, while the callback runs later, during
    // parsing. Options is held by reference and must outlive the parse.
    const auto add = [&options, fault](const std::vector<std::string>& paths) {
        for (const std::string& path : paths) options.faults.emplace_back(path, fault);
    };
    app.add_option_function<std::vector<std::string>>(name, add, help)->type_name("/PATH");
}

void AddOptions(CLI::App& app, Options& options) {
    app.add_option("--content", options.content, "Folder to publish")
        ->check(CLI::ExistingDirectory);
    app.add_option("--services", options.services, "A services.json: also be the web service")
        ->check(CLI::ExistingFile);
    app.add_option("--port", options.port, "HTTP port; a free one by default")
        ->check(CLI::Range(0, 65535));
    app.add_option("--port-file", options.portFile, "Gets the HTTP port once everything is ready");
    app.add_option("--game-port", options.gamePort, "Game server's port; a free one by default")
        ->check(CLI::Range(0, 65535));
    app.add_option("--game-port-file", options.gamePortFile, "Gets the game server's port");
    app.add_option("--profile-port", options.profilePort,
                   "Scene-profiling server's port; a free one by default")
        ->check(CLI::Range(0, 65535));
    app.add_option("--profile-port-file", options.profilePortFile,
                   "Gets the scene-profiling server's port");
    AddFaultOption(app, options, "--stall", Fault::Stall(), "Stop sending these files halfway");
    AddFaultOption(app, options, "--cut", Fault::Cut(), "Hang up halfway through these files");
    AddFaultOption(app, options, "--corrupt", Fault::Corrupt(), "Change a byte of these files");
    AddFaultOption(app, options, "--refuse", Fault::Refuse(), "Answer 503 for these files");
}

// Reads both salts from the JSON file. A key that is absent or not text throws with the file and
// key named, so the servers never start with half a configuration.
WebServiceOptions ReadServices(const std::string& path, const std::string& contentUrl) {
    const auto json = engine::Json::Parse(engine::ReadFile(path));
    const auto salt = [&](const std::string& key) {
        const engine::Json* value = json.Find(key);
        if (!value || !value->IsText()) throw std::runtime_error(path + " has no text " + key);
        return value->AsText();
    };
    return {salt("centreSalt"), salt("imageSalt"), contentUrl};
}

void Serve(const Options& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that creates them, so this has to come before the
    // first server is built.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    HttpServer http(options.port);
    if (!options.content.empty()) ServeContent(http, options.content);
    if (!options.services.empty()) {
        // The URL comes from the running server, since the port asked for may have been 0.
        const WebServiceOptions services = ReadServices(options.services, http.Url("/"));
        ServeWebService(http, services);
        ServeVoiceService(http, services.imageSalt);
    }
    for (const auto& [path, fault] : options.faults) http.Faults().Add(path, fault);

    GameServer game(options.gamePort);
    ServeSampleGame(game);
    // Asks the server for its port instead of reusing the option, which may be 0.
    const std::string gamePort = std::to_string(game.Port());
    if (!options.gamePortFile.empty()) engine::WriteFile(options.gamePortFile, gamePort);
    engine::LogInfo("game server on 127.0.0.1:" + gamePort);

    ProfileServer profile(options.profilePort);
    const std::string profilePort = std::to_string(profile.Port());
    if (!options.profilePortFile.empty()) engine::WriteFile(options.profilePortFile, profilePort);
    engine::LogInfo("scene-profiling server on 127.0.0.1:" + profilePort);

    // Written last, after the other two servers are up and their port files written: whoever waits
    // for this file can use all of them.
    if (!options.portFile.empty()) engine::WriteFile(options.portFile, std::to_string(http.Port()));
    engine::LogInfo("serving on " + http.Url("/"));

    int received = 0;
    // Takes the pending signal instead of letting it end the process, so Serve returns normally
    // and the servers are destroyed in reverse order of their creation.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Local stand-ins for the game's servers, on 127.0.0.1. Runs until it is stopped.");
    Options options;
    AddOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    return engine::Guarded([&] { Serve(options); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
