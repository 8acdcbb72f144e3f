#include "support/Setup.h"

#include "devtools/DevtoolsTypes.h"
#include "drawing/Drawing.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    test::RegisterDrawingTypes(types);
    xgame::RegisterDevtoolsTypes(types);
}
