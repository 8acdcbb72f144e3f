/*
 * Turns a command line into a running game. RunClient parses the options and hands them to Run,
 * which registers the types, checks the app folder, sets up device and app, opens the window, puts
 * the first component on a node and enters the frame loop. The order matters, since the developer
 * launcher is looked up among the registered types and a wrong app folder should end the program
 * before a window opens. Exceptions thrown on the way end in RunClient as one line on the error
 * stream and a failing exit status.
 */
#include "launcher/Client.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "core/config/XConfig.h"
#include "devtools/remote/RemoteProfileClient.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/content/GameInfo.h"
#include "engine/content/Resources.h"
#include "engine/device/AppFolders.h"
#include "engine/device/Device.h"
#include "engine/device/host/ScriptedHost.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/Application.h"
#include "engine/world/SceneNode.h"
#include "launcher/AllTypes.h"
#include "launcher/Launcher.h"
#include "launcher/LauncherJugglery.h"
#include "launcher/ServiceHooks.h"

namespace xgame {
namespace {

// Must match the name under which RegisterAllTypes adds the type, since FirstComponent searches
// for this text.
constexpr const char* kDeveloperLauncher = "WindowsLauncher";
constexpr const char* kConfigFile = "default.xcfg";
constexpr int kLastPort = 65535;

// The parsed command line. An empty string or an unset optional means that the option was not
// given.
struct ClientOptions {
    std::string app;
    std::string storage;
    bool headless = false;
    std::optional<std::pair<int, int>> size;
    std::optional<int> frames;
    std::optional<float> fixedStep;
    std::string screenshot;
    bool debug = false;
    std::string device;
    bool developerLauncher = false;
    std::string remoteProfile;
    bool remoteProfileStart = false;
    std::vector<std::string> arguments;
};

/// A failure that the user can mend, told in one line.
struct CannotStart : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::pair<int, int> ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char separator = 0;
    std::istringstream stream(text);
    // The text must be used up to its end: 1280x720 reads as 1280, x and 720 and stops there,
    // while 1280x720p leaves a letter unread and is refused. A side of zero or less is refused as
    // well.
    if (!(stream >> width >> separator >> height) || separator != 'x' || !stream.eof() ||
        width <= 0 || height <= 0) {
        // This is CLI11's own error type, so CLI11_PARSE reports a bad size the way it reports
        // other wrong options.
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, such as 1280x720");
    }
    return {width, height};
}

// CLI11 keeps references into options and writes through them while parsing, so options must still
// exist when CLI11_PARSE runs. RunClient holds both objects in one scope.
void AddOptions(CLI::App& cli, ClientOptions& options) {
    cli.add_option("--app", options.app, "The game's shipped files: the app/ that xgame-pack wrote")
        ->required();
    cli.add_option("--storage", options.storage, "The app's private storage; made if missing")
        ->required();
    cli.add_flag("--headless", options.headless, "Draw off-screen, without a window");
    cli.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = ParseSize(text); },
           "The screen's size, such as 1280x720")
        ->type_name("WxH");
    cli.add_option("--frames", options.frames, "Quit after this many frames")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--fixed-step", options.fixedStep,
                   "Every clock advances by this much a frame, as fast as it can")
        ->check(CLI::PositiveNumber)
        ->type_name("SECONDS");
    cli.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG file")
        ->type_name("FILE");
    cli.add_flag("--debug", options.debug, "Behave as a debug build");
    cli.add_option("--device", options.device,
                   "A device profile: platform, memory, model, reachability, the host's answers")
        ->check(CLI::ExistingFile)
        ->type_name("FILE");
    cli.add_flag("--developer-launcher", options.developerLauncher,
                 "Start with the desktop developer launcher, to choose a published version");
    cli.add_option("--remote-profile", options.remoteProfile,
                   "Profile the build's scenes for the profiling server at this address, instead "
                   "of starting the game")
        ->type_name("HOST:PORT");
    cli.add_flag("--remote-profile-start", options.remoteProfileStart,
                 "With --remote-profile: start at once, as if the start button were pressed");
    cli.add_option("arguments", options.arguments,
                   "After --: the game's own arguments, such as -server 3");
}

/// The configuration, which must be readable for the app to start.
std::shared_ptr<XConfig> CheckApp(const std::string& app) {
    // The folder and the file are tested before reading, so the user learns which of the two is
    // missing instead of getting a general read error.
    if (!std::filesystem::is_directory(app)) {
        throw CannotStart("there is no app folder at " + app +
                          "; give --app the app/ folder that xgame-pack wrote");
    }
    const std::string config = app + "/" + kConfigFile;
    if (!engine::FileExists(config)) {
        throw CannotStart(app + " has no " + kConfigFile + ", so it is not a packed game's app");
    }
    try {
        return XConfig::ReadConfig(config);
    } catch (const std::exception& error) {
        throw CannotStart(std::string("cannot read the configuration: ") + error.what());
    }
}

void SetUpDevice(const ClientOptions& options, const XConfig& config) {
    if (!options.device.empty()) {
        try {
            engine::Device::LoadProfile(options.device);
        } catch (const std::exception& error) {
            throw CannotStart(error.what());
        }
    }
    // Set after the profile is loaded, so that --debug holds whatever the profile says.
    if (options.debug) engine::Device::Get().isDebugBuild = true;
    // SDK mode talks to the phone's host, whose stand-in answers what the profile scripts.
    if (config.IsSDKPattern() && !engine::Host::GetCurrent()) engine::ScriptedHost::Install();
}

void SetUpApp(const ClientOptions& options) {
    // Absolute paths keep pointing to the same folders if the working directory changes later.
    // Normalising only rewrites the text, so it also works for a storage folder that does not
    // exist yet.
    const std::string app = std::filesystem::absolute(options.app).lexically_normal().string();
    const std::string storage =
        std::filesystem::absolute(options.storage).lexically_normal().string();
    engine::AppFolders::Set(app, storage);
    engine::Resources::SetAppFolder(app);
    const engine::GameInfo game = engine::GameInfo::ReadFromApp(app);
    game.NameLayers();
    // AddressLookup sends this version to the web service and compares it with its test version.
    engine::Application::s_Version = game.version;
    if (!game.identifier.empty()) engine::Application::s_Identifier = game.identifier;
}

/// The scene-profiling client in place of the launcher, pointed at its server.
void AddRemoteProfileClient(const ClientOptions& options, engine::SceneNode& node) {
    using RemoteProfile::RemoteProfileClient;
    const std::string& address = options.remoteProfile;
    // The last colon parts host and port: devbox:9000 gives devbox and 9000. Without a colon the
    // default port stays, and the substr below, given npos, takes the whole address as the host.
    const auto colon = address.rfind(':');
    int port = RemoteProfileClient::kDefaultPort;
    if (colon != std::string::npos) {
        std::istringstream digits(address.substr(colon + 1));
        // The port must be a number from 1 to 65535 with nothing after it, so 9000x is refused.
        if (!(digits >> port) || !digits.eof() || port <= 0 || port > kLastPort) {
            throw CannotStart("--remote-profile needs HOST:PORT, not " + address);
        }
    }
    // The continuation is stored before the splash opens, the same order that
    // Launcher::CheckPermission keeps.
    RemoteProfileClient::s_OpenSplash = [](engine::Callback<void()> then) {
        LauncherJugglery::s_ContinueFun = std::move(then);
        LauncherJugglery::Open();
    };
    RemoteProfileClient::s_CloseSplash = [] { LauncherJugglery::Destroy(); };
    auto& client = node.AddComponent<RemoteProfileClient>();
    client.serverHost = address.substr(0, colon);
    client.serverPort = port;
    client.autoStart = options.remoteProfileStart;
}

const engine::TypeInfo& FirstComponent(const ClientOptions& options) {
    if (!options.developerLauncher) return engine::TypeOf<Launcher>();
    // The type is looked up by name, so a build that does not register it ends with a message the
    // user can read.
    const engine::TypeInfo* type = engine::FindType(kDeveloperLauncher);
    if (!type) throw CannotStart("this build has no desktop developer launcher");
    return *type;
}

int Run(const ClientOptions& options) {
    RegisterAllTypes(engine::TypeRegistry::Get());
    engine::Application::s_Arguments = options.arguments;
    // The configuration is read before the folders are set. The temporary pointer from CheckApp
    // lives until SetUpDevice returns, which is as long as its reference is needed.
    SetUpDevice(options, *CheckApp(options.app));
    SetUpApp(options);

    engine::WindowOptions window;
    if (options.size) std::tie(window.width, window.height) = *options.size;
    window.headless = options.headless;
    // The window needs a name to live until Run returns; an unnamed one would be destroyed before
    // the loop starts.
    const engine::Window shown(window);

    if (options.remoteProfile.empty()) {
        engine::SceneNode::Create("Launcher")->AddComponent(FirstComponent(options));
    } else {
        // Launcher connects the hooks in its OnStart, but no Launcher is created in this mode.
        ServiceHooks::Connect();
        AddRemoteProfileClient(options, *engine::SceneNode::Create("RemoteProfileClient"));
    }
    // Starts as true, so a run without --screenshot returns the game's own status.
    bool isScreenshotSaved = true;
    engine::Application::RunOptions run{.frames = options.frames, .fixedStep = options.fixedStep};
    if (!options.screenshot.empty()) {
        // The lambda refers to locals of this function, which outlive the call to Application::Run
        // below.
        run.afterLastFrame = [&] {
            isScreenshotSaved =
                engine::Guarded([&] { engine::Graphics::SaveScreenshot(options.screenshot); });
        };
    }
    const int status = engine::Application::Run(run);
    // A screenshot that could not be saved fails the program even when the game itself quits with
    // 0.
    return isScreenshotSaved ? status : EXIT_FAILURE;
}

}  // namespace

int RunClient(int argc, char** argv) {
    CLI::App cli("Runs a game packed by xgame-pack, from its first frame to its scripts' main.");
    ClientOptions options;
    AddOptions(cli, options);
    // On a parse error, and also for --help, this macro returns from RunClient with CLI11's exit
    // code, so the code below sees only options that were parsed in full.
    CLI11_PARSE(cli, argc, argv);
    try {
        return Run(options);
    } catch (const std::exception& error) {
        std::cerr << "xgame: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}

}  // namespace xgame
