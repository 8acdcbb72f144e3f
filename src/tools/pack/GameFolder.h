#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/GameInfo.h"
#include "engine/content/Mistakes.h"

namespace xgame::pack {

/// What "game.json" says about one bundle.
struct BundleOptions {
    /// The bundle's name: its path among the shipped bundles and on the content server.
    std::string file;
    /// It is among the app's files. Otherwise the client downloads it.
    bool shipped = true;
    /// It must be downloaded before the game starts, not when it is first needed.
    bool atLaunch = false;
    /// It lies at the top of the app's files and is opened by its file name alone. It refers to no
    /// other bundle, and its assets' names need not be unique in the game.
    bool standalone = false;
    /// Its download group, and its place in a download queue; -1 for none.
    int8_t tag = -1;
    int8_t priority = -1;
};

/// One file of a bundle.
struct SourceFile {
    /// Its name in the bundle.
    std::string name;
    /// Its path from the game folder.
    std::string path;
};

/// What goes into one bundle.
struct BundlePlan {
    BundleOptions options;
    bool holdsScripts = false;
    std::vector<SourceFile> files;
};

/// A game's sources, sorted into bundles.
struct GameFolder {
    /// Its files are shipped as they stand.
    static constexpr std::string_view kAppFolder = "app";

    static GameFolder Read(const std::string& path, engine::Mistakes& mistakes);

    std::string path;
    engine::GameInfo info;
    /// The script bundle comes first.
    std::vector<BundlePlan> bundles;
    /// What is shipped as it stands, named by its path in the app.
    std::vector<SourceFile> appFiles;
};

}  // namespace xgame::pack
