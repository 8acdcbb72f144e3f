/*
 * Installs the floating-text game for scripts and lets them register head anchors without making
 * an entity.
 */
#include "TextGame.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"
#include "fight/entity/EntityHeadBarBones.h"
#include "installing/InstallGame.h"
#include "support/Setup.h"

namespace test {

void TextGame::Describe(engine::TypeBuilder<TextGame>& type) {
    type.Function<&Install>("Install").Function<&SetHeadAnchor>("SetHeadAnchor(combineId, anchor)");
}

void TextGame::Install() {
    InstallGame(std::string(Folder()) + "/game", TempFolder());
}

void TextGame::SetHeadAnchor(const std::string& combineId, engine::Transform* anchor) {
    // The first anchor for an id is kept, so a second call with the same id changes nothing.
    xgame::fight::EntityHeadBarBones::AddItem(combineId, anchor);
}

}  // namespace test
