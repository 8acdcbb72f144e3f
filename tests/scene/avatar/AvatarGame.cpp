/*
 * Gives scripts one function, Install, that hands their assets to InstallAssets under the name
 * "avatar" with a fixed JSON text that numbers four layers.
 */
#include "AvatarGame.h"

#include "engine/script/TypeBuilder.h"
#include "installing/InstallGame.h"

namespace test {

void AvatarGame::Describe(engine::TypeBuilder<AvatarGame>& type) {
    type.Function<&Install>("Install(assets)");
}

void AvatarGame::Install(const std::map<std::string, std::string>& assets) {
    InstallAssets(assets, "avatar", R"({"layers": {"Entity": 10, "ShadowsCast": 12,
        "ShadowsReceive": 13, "UIModel": 14}})");
}

}  // namespace test
