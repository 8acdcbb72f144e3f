#include "support/Setup.h"

#include "drawing/Drawing.h"
#include "engine/model/ModelTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    RegisterDrawingTypes(types);
    engine::RegisterModelTypes(types);
}
