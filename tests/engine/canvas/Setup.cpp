#include "support/Setup.h"

#include "engine/canvas/CanvasTypes.h"
#include "engine/script/TypeRegistry.h"
#include "events/PointerProbe.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterCanvasTypes(types);
    types.Add<PointerProbe, engine::Component>("Test.PointerProbe");
}
