#include "support/Setup.h"

#include "AvatarGame.h"
#include "drawing/Drawing.h"
#include "engine/script/TypeRegistry.h"
#include "scene/SceneTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterSceneTypes(types);
    RegisterDrawingTypes(types);
    types.Add<AvatarGame>("Test.Avatars");
}
