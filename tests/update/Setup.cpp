/*
 * Registers the update and drawing types and, as `Test.Update`, the game that scripts install.
 */
#include "support/Setup.h"

#include "UpdateGame.h"
#include "drawing/Drawing.h"
#include "engine/script/TypeRegistry.h"
#include "update/UpdateTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterUpdateTypes(types);
    RegisterDrawingTypes(types);
    types.Add<UpdateGame>("Test.Update");
}
