/*
 * Runs one check over the folder named on the command line, inside a guard whose result becomes
 * the exit status. CLI11_PARSE returns from main itself on bad arguments or --help.
 */
#include <cstdlib>
#include <string>

#include <CLI/CLI.hpp>

#include "devtools/checker/AssetsFileOrm.h"
#include "engine/base/Log.h"

int main(int argc, char** argv) {
    std::string folder;
    CLI::App app(
        "Checks the bundle lists (fileorm.txt) below a folder for a bundle or an asset listed "
        "twice, and writes what it finds to error.log in that folder.");
    app.add_option("FOLDER", folder, "The folder that the bundle build wrote its lists in")
        ->required();
    CLI11_PARSE(app, argc, argv);
    const auto check = [&] { xgame::AssetsFileOrm::OpenAll(folder); };
    return engine::Guarded(check) ? EXIT_SUCCESS : EXIT_FAILURE;
}
