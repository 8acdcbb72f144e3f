/*
 * Packs a game folder into an output folder and prints what the packing returns; the guard's
 * result becomes the exit status.
 */
#include <cstdlib>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/base/Log.h"
#include "engine/script/TypeRegistry.h"
#include "launcher/AllTypes.h"
#include "tools/pack/Pack.h"

int main(int argc, char** argv) {
    std::string game;
    std::string out;
    CLI::App app("Checks a game's files and packs them for shipping and publishing.");
    app.add_option("GAME", game, "The game folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("OUT", out, "Gets app/ and content/")->required();
    CLI11_PARSE(app, argc, argv);

    // The registry is filled before packing starts, so Pack can rely on every launcher type being
    // registered.
    xgame::RegisterAllTypes(engine::TypeRegistry::Get());
    const auto pack = [&] { std::cout << xgame::pack::Pack(game, out) << "\n"; };
    return engine::Guarded(pack) ? EXIT_SUCCESS : EXIT_FAILURE;
}
