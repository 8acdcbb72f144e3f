/*
 * Gives this folder's scripts the fight and drawing types and the floating-text game.
 */
#include "support/Setup.h"

#include "TextGame.h"
#include "drawing/Drawing.h"
#include "engine/script/TypeRegistry.h"
#include "fight/FightTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterFightTypes(types);
    test::RegisterDrawingTypes(types);
    types.Add<TextGame>("Test.TextGame");
}
