#pragma once

#include <string>

#include "support/TempFolder.h"

namespace test {

/// Packs a game folder into `packed`, installs it as the test's app, and sets the asset service up
/// as the launcher leaves it. What the game does not ship is left in `packed / "content"`.
void InstallGame(const std::string& gameFolder, const TempFolder& packed);

}  // namespace test
