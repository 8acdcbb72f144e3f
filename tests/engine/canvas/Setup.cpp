#include "support/Setup.h"

#include "engine/canvas/CanvasTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterCanvasTypes(types);
}
