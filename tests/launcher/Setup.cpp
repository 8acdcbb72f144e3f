/*
 * Registers the types that scripts in this folder's tests can use: the launcher's, the drawing
 * helpers and two test hosts.
 */
#include "support/Setup.h"

#include "ContentHost.h"
#include "LaunchedGame.h"
#include "drawing/Drawing.h"
#include "engine/script/TypeRegistry.h"
#include "launcher/AllTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterAllTypes(types);
    RegisterDrawingTypes(types);
    types.Add<LaunchedGame>("Test.LaunchedGame");
    types.Add<ContentHost>("Test.ContentHost");
}
