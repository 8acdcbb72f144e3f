#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/base/Files.h"
#include "engine/script/TypeBuilder.h"
#include "installing/InstallGame.h"
#include "support/Setup.h"

namespace test {

/// Installs a game that ships the sample's start-up screens, and its start images, beside
/// pictures that a script makes.
struct SampleScreens {
    static void Describe(engine::TypeBuilder<SampleScreens>& type) {
        type.Function<&Install>("Install(pictures)");
    }

    static void Install(const std::map<std::string, std::string>& pictures) {
        namespace fs = std::filesystem;
        const fs::path sample = fs::path(Folder()) / "../../sample";
        const TempFolder game;
        engine::MakeFolders(game / "assets");
        for (const char* screen : {"load_background", "gui_default_alert"}) {
            fs::copy(sample / "assets" / screen, fs::path(game.Path()) / "assets" / screen);
        }
        // The start images; the built-in resources need types beyond the interface's.
        engine::MakeFolders(game / "app");
        for (const fs::directory_entry& file : fs::directory_iterator(sample / "app")) {
            if (file.is_regular_file()) fs::copy(file.path(), fs::path(game / "app"));
        }
        // The sample's own game.json names bundles that are not copied.
        engine::WriteFile(game / "game.json",
                          R"({"bundles": {"load_background": {"standalone": true},
            "gui_default_alert": {"standalone": true}}})");
        engine::MakeFolders(game / "lua/game");
        engine::MakeFolders(game / "assets/pictures");
        engine::WriteFile(game / "default.xcfg", "{}");
        engine::WriteFile(game / "services.json",
                          R"({"centreSalt": "", "imageSalt": "", "voiceUrl": ""})");
        engine::WriteFile(game / "lua/game/main.lua", "");
        for (const auto& [name, bytes] : pictures) {
            engine::WriteFile(game / ("assets/pictures/" + name), bytes);
        }
        InstallGame(game.Path(), TempFolder());
    }
};

}  // namespace test
