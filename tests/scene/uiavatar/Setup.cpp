#include "support/Setup.h"

#include "AvatarGame.h"
#include "drawing/Drawing.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/Layers.h"
#include "scene/SceneTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterSceneTypes(types);
    RegisterDrawingTypes(types);
    types.Add<AvatarGame>("Test.Avatars");
    // The avatar tests' game names no water layer; a game with water names it as the sample does.
    engine::Layers::SetName(4, "Water");
}
