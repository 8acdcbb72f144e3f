/*
 * Gives scripts a game that is installed as an app and published on two servers, so that tests can
 * change its build, make requests fail and look into storage. `Install` comes first: it makes the
 * one shared instance, through which the servers and the published files are reached. Both servers
 * are given the same packed folder, so one write there serves for both. The functions for saved
 * files work in the app's own bundle folder.
 */
#include "UpdateGame.h"

#include <filesystem>

#include "assets/records/XAssetsFiles.h"
#include "core/config/AssetDefine.h"
#include "core/config/XConfig.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/content/Archive.h"
#include "engine/script/Stored.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/World.h"
#include "installing/InstallGame.h"
#include "support/Setup.h"
#include "tools/pack/Pack.h"
#include "tools/serve/ContentServer.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using xgame::AssetManagement::AssetDefine;
using xgame::serve::Fault;

// Returned by reference, so that `Install` can replace the game and the shutdown handler can drop
// it.
std::unique_ptr<UpdateGame>& Instance() {
    static std::unique_ptr<UpdateGame> s_Game;
    return s_Game;
}

// A negative `times` leaves the fault without a limit. An unknown name throws, so a misspelt fault
// cannot pass for a working server.
Fault FaultOf(const std::string& how, int times) {
    const Fault fault = how == "stall"     ? Fault::Stall()
                        : how == "cut"     ? Fault::Cut()
                        : how == "corrupt" ? Fault::Corrupt()
                        : how == "refuse"  ? Fault::Refuse()
                                           : throw std::invalid_argument("no such fault: " + how);
    return times < 0 ? fault : fault.Times(times);
}

}  // namespace

void UpdateGame::Describe(engine::TypeBuilder<UpdateGame>& type) {
    type.Function<&Install>("Install(config)")
        .Function<&Publish>("Publish(changes)")
        .Function<&ReadPublished>("ReadPublished(file)")
        .Function<&Serve>("Serve(file, bytes)")
        .Function<&ServeList>("ServeList(json)")
        .Function<&LetDown>("LetDown(file, how, times)", -1)
        .Function<&Recover>("Recover")
        .Function<&Requests>("Requests")
        .Function<&ReadSaved>("ReadSaved(file)")
        .Function<&WriteSaved>("WriteSaved(file, bytes)")
        .Function<&IsSaved>("IsSaved(file)")
        .Function<&LinkSaved>("LinkSaved(folder, isLinked)")
        .Function<&UpdateGame::ReadFile>("ReadFile(path)");
}

// Throws before the first `Install` and again once the world has shut down, rather than handing
// out a null game.
UpdateGame& UpdateGame::Get() {
    if (!Instance()) throw std::logic_error("the game has not been installed");
    return *Instance();
}

void UpdateGame::Install(const std::string& config) {
    // The assignment also destroys a game left by an earlier `Install`, together with its servers
    // and folders.
    auto& game = Instance() = std::make_unique<UpdateGame>();
    engine::World::On(engine::World::Phase::Shutdown).Add([] { Instance() = nullptr; });
    const fs::path source = fs::path(Folder()) / "game";
    fs::copy(source, game->game.Path(), fs::copy_options::recursive);
    for (const char* screen : {"gui_default_alert", "load_background"}) {
        fs::copy(source / "../../../sample/assets" / screen,
                 fs::path(game->game.Path()) / "assets" / screen);
    }
    // Has to be written before `InstallGame` packs the folder, or the app would ship without this
    // configuration.
    engine::WriteFile(game->game / "default.xcfg", config);
    InstallGame(game->game.Path(), game->packed);
    xgame::serve::ServeContent(game->main, game->packed / "content");
    xgame::serve::ServeContent(game->spare, game->packed / "content");

    xgame::XConfig::ReadConfigAtFile();
    // Set after the configuration has been read, so that these servers win over any that it names.
    AssetDefine::RemoteDownloadUrl() = game->main.Url("/");
    AssetDefine::RemoteSpareUrls() = {game->spare.Url()};
}

void UpdateGame::Publish(const std::map<std::string, std::string>& changes) {
    UpdateGame& game = Get();
    // The changes stay in the game folder, so builds published one after another add up.
    for (const auto& [file, bytes] : changes) engine::WriteFile(game.game / file, bytes);
    const TempFolder build;
    xgame::pack::Pack(game.game.Path(), build.Path());
    // Only the content is copied, which leaves the shipped app at its old build. Files that the
    // new build no longer has stay published, because the copy overwrites but does not delete.
    fs::copy(build / "content", game.packed / "content",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string UpdateGame::ReadPublished(const std::string& file) {
    return engine::ReadFile(Get().packed / ("content/" + file));
}

void UpdateGame::Serve(const std::string& file, const std::string& bytes) {
    // The file list and the version record stay as they are, so changed bytes no longer match the
    // digest listed for the file.
    engine::WriteFile(Get().packed / ("content/" + file), bytes);
}

void UpdateGame::ServeList(const std::string& json) {
    const engine::Archive::Entry entries[] = {{"files.json", json}};
    const std::string list = engine::Archive::Pack(entries);
    Serve(xgame::XAssetsFiles::kFileName, list);
    const std::string versionPath = Get().packed / "content/version.txt";
    auto version = engine::FromJson<xgame::XVersionFile>(engine::ReadFile(versionPath));
    // The digest is that of the packed archive, not of the JSON inside it. Without this step the
    // record would go on naming the former list.
    version.filesMd5 = engine::Md5::Of(list);
    Serve(xgame::XVersionFile::kFileName, engine::ToJson(version, 4));
}

// Each server counts for itself: with `times` at 1, one request fails on the main server and one
// more on the spare.
void UpdateGame::LetDown(const std::string& file, const std::string& how, int times) {
    Get().main.Faults().Add("/" + file, FaultOf(how, times));
    Get().spare.Faults().Add("/" + file, FaultOf(how, times));
}

void UpdateGame::Recover() {
    Get().main.Faults().Clear();
    Get().spare.Faults().Clear();
}

std::vector<std::string> UpdateGame::Requests() {
    std::vector<std::string> targets;
    // All the main server's targets come before the spare's, so positions in the result do not
    // tell the order between the two servers.
    for (const xgame::serve::HttpServer* server : {&Get().main, &Get().spare}) {
        for (const auto& request : server->Requests()) targets.push_back(request.target);
    }
    return targets;
}

std::string UpdateGame::ReadSaved(const std::string& file) {
    return engine::ReadFile(AssetDefine::ExternalSDCardsPath() + file);
}

void UpdateGame::WriteSaved(const std::string& file, const std::string& bytes) {
    engine::WriteFile(AssetDefine::ExternalSDCardsPath() + file, bytes);
}

bool UpdateGame::IsSaved(const std::string& file) {
    return engine::FileExists(AssetDefine::ExternalSDCardsPath() + file);
}

std::string UpdateGame::LinkSaved(const std::string& folder, bool isLinked) {
    const fs::path link = AssetDefine::ExternalSDCardsPath() + folder;
    // The name must be free before a link can be made there. A real folder goes with all its
    // content, but of a link only the link itself is removed, and the outside folder keeps its
    // files.
    fs::remove_all(link);
    if (isLinked) fs::create_directory_symlink(Get().outside.Path(), link);
    return Get().outside.Path();
}

}  // namespace test

namespace test {

// A missing file gives an empty string, so a script need not ask first whether it exists.
std::string UpdateGame::ReadFile(const std::string& path) {
    return engine::FileExists(path) ? engine::ReadFile(path) : "";
}

}  // namespace test
