/*
 * Registers the scene and drawing types and offers ScriptedGame to scripts as Test.Game.
 */
#include "support/Setup.h"

#include "drawing/Drawing.h"
#include "engine/script/TypeRegistry.h"
#include "installing/ScriptedGame.h"
#include "scene/SceneTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterSceneTypes(types);
    RegisterDrawingTypes(types);
    types.Add<ScriptedGame>("Test.Game");
}
