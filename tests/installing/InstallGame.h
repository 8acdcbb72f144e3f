#pragma once

#include <map>
#include <string>

#include "support/TempFolder.h"

namespace test {

/// Packs a game folder into `packed`, installs it as the test's app, and sets the asset service up
/// as the launcher leaves it. What the game does not ship is left in `packed / "content"`.
void InstallGame(const std::string& gameFolder, const TempFolder& packed);

/// Installs a bare game, with no scripts and no service settings, that ships `assets` (a file's
/// name, which may hold folders, and its bytes) in its folder `assets/<folder>`, and `gameJson` as
/// its game.json.
void InstallAssets(const std::map<std::string, std::string>& assets, const std::string& folder,
                   const std::string& gameJson = "{}");

}  // namespace test
