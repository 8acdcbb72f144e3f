#include "support/Setup.h"

#include "Content.h"
#include "drawing/Drawing.h"
#include "engine/script/TypeRegistry.h"
#include "launcher/AllTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterAllTypes(types);
    RegisterDrawingTypes(types);
    types.Add<Content>("Test.Content");
}
