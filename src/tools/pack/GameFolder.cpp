/*
 * Sorts a game folder's files into bundle plans and applies the options from "game.json" to them.
 * Read first plans the bundles from the folders alone, so that each option has a plan to land on
 * and an unknown key can be refused. It then reads the options, moves the plans into the result
 * with the scripts in front, and lists the files that are shipped unpacked. Problems in the JSON
 * are noted in `mistakes` and reading goes on, while a missing game folder throws.
 */
#include "tools/pack/GameFolder.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Text.h"
#include "engine/content/TemplateImporter.h"
#include "engine/script/Stored.h"

namespace xgame::pack {
namespace {

using namespace engine;

constexpr std::string_view kScriptBundleFile = "00/00000000000000000000000000000000.asset";
constexpr const char* kScriptFolder = "lua";
constexpr const char* kAssetFolder = "assets";
constexpr const char* kConfigFile = "default.xcfg";
constexpr const char* kServicesFile = "services.json";
constexpr const char* kLooseBundle = "main";

/// Bundles by their keys in "game.json": a folder's name, or a scene's file name.
using Plans = std::map<std::string, BundlePlan>;

/// The files below one of the game's folders, without hidden ones.
std::vector<std::string> ListSources(const std::string& game, std::string_view folder) {
    std::vector<std::string> paths = ListTree(JoinPath(game, folder));
    // The added slash lets one test cover the top level too: ".git/x" becomes "/.git/x" and is
    // dropped, while "a.b/c" stays.
    std::erase_if(paths, [](const std::string& path) { return Contains("/" + path, "/."); });
    return paths;
}

BundlePlan PlanScripts(const std::string& game) {
    BundlePlan plan{.options = {.file = std::string(kScriptBundleFile)}, .holdsScripts = true};
    for (const std::string& path : ListSources(game, kScriptFolder)) {
        if (ExtensionOf(path) != ".lua") continue;
        // "ui/Main.lua" gets the name "ui.Main", the dotted form usual for Lua's require, and the
        // path "lua/ui/Main.lua".
        plan.files.push_back(
            {Replace(WithoutExtension(path), "/", "."), JoinPath(kScriptFolder, path)});
    }
    return plan;
}

Plans PlanAssets(const std::string& game) {
    Plans plans;
    for (const std::string& path : ListSources(game, kAssetFolder)) {
        const std::string name(FileNameOf(path));
        // Only the topmost folder counts: "hero/anim/run.x" goes to "hero". A file directly in
        // assets/ goes to "main", together with those of a folder called that.
        const std::string folder = name == path ? kLooseBundle : path.substr(0, path.find('/'));
        // A scene is loaded as the first of its bundle, so each has its own.
        const std::string key = IsSceneFile(name) ? name : folder;
        // The first file of a key creates its plan. The map is sorted, so the order of the bundles
        // does not depend on the order of the listing.
        BundlePlan& plan = plans[key];
        plan.options.file = key + ".asset";
        plan.files.push_back({name, JoinPath(kAssetFolder, path)});
    }
    // Some bundles are read by their first asset: the template that is named after the folder.
    for (auto& [key, plan] : plans) {
        const std::string name = key + std::string(kTemplateExtension);
        const auto first = std::ranges::find(plan.files, name, &SourceFile::name);
        // Moves one file to the front and keeps the order of the rest: a, b, hero, c becomes hero,
        // a, b, c.
        if (first != plan.files.end()) std::rotate(plan.files.begin(), first, first + 1);
    }
    return plans;
}

void ReadOption(BundleOptions& options, const std::string& key, const Json& value) {
    const auto read = [&]<class T>(T& field) { Store<T>::Read(field, value, {}); };
    if (key == "file") return read(options.file);
    if (key == "shipped") return read(options.shipped);
    if (key == "atLaunch") return read(options.atLaunch);
    if (key == "standalone") return read(options.standalone);
    if (key == "tag") return read(options.tag);
    if (key == "priority") return read(options.priority);
    throw std::runtime_error("a bundle has no such option");
}

void ReadBundleOptions(BundlePlan& plan, const std::string& key, const Json& json,
                       Mistakes& mistakes) {
    BundleOptions& options = plan.options;
    mistakes.ForEachMember(json,
                           [&](auto& option, auto& value) { ReadOption(options, option, value); });
    // A standalone bundle without a "file" is named by its bare key, "hero" and not "hero.asset".
    // This waits until all members are read, since "standalone" may stand before or after "file".
    if (options.standalone && !json.Find("file")) options.file = key;
    if (!IsSafeRelativePath(options.file)) mistakes.Add("file: expected a plain relative path");
    // This also catches a script bundle marked standalone without a "file", which has just been
    // renamed to "lua".
    if (plan.holdsScripts && options.file != kScriptBundleFile) {
        mistakes.Add("the script bundle's place is fixed");
    }
}

}  // namespace

GameFolder GameFolder::Read(const std::string& path, Mistakes& mistakes) {
    if (!FolderExists(path)) throw std::runtime_error(path + " is not a folder");
    GameFolder game{.path = path};
    BundlePlan scripts = PlanScripts(path);
    Plans plans = PlanAssets(path);

    const auto readBundle = [&](const std::string& key, const Json& options) {
        if (key != kScriptFolder && !plans.contains(key)) {
            throw std::runtime_error("assets/ has no folder or scene of this name");
        }
        ReadBundleOptions(key == kScriptFolder ? scripts : plans[key], key, options, mistakes);
    };
    mistakes.At(GameInfo::kFileName, [&] {
        const Json json = Json::Parse(ReadFile(JoinPath(path, GameInfo::kFileName)));
        mistakes.ForEachMember(json, [&](const std::string& key, const Json& value) {
            if (key == "bundles") return mistakes.ForEachMember(value, readBundle);
            game.info.ReadMember(key, value);
        });
    });

    game.bundles.push_back(std::move(scripts));
    for (auto& [key, plan] : plans) game.bundles.push_back(std::move(plan));

    game.appFiles.push_back({kConfigFile, kConfigFile});
    if (FileExists(JoinPath(path, kServicesFile)))
        game.appFiles.push_back({kServicesFile, kServicesFile});
    // Runs before the files of app/ are added, so only these two must parse as JSON objects. The
    // config file is listed without a test for its existence, so a game without one gets a
    // mistake.
    for (const SourceFile& file : game.appFiles) {
        mistakes.At(file.path,
                    [&] { Json::Parse(ReadFile(JoinPath(path, file.path))).AsObject(); });
    }
    for (const std::string& file : ListSources(path, kAppFolder)) {
        game.appFiles.push_back({file, JoinPath(kAppFolder, file)});
    }
    return game;
}

}  // namespace xgame::pack
