/*
 * Registers the canvas types, the drawing types and the two probe components, each probe under a
 * name that begins with Test.
 */
#include "support/Setup.h"

#include "GuiProbe.h"
#include "drawing/Drawing.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/script/TypeRegistry.h"
#include "events/PointerProbe.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterCanvasTypes(types);
    RegisterDrawingTypes(types);
    types.Add<GuiProbe, engine::Component>("Test.GuiProbe");
    types.Add<PointerProbe, engine::Component>("Test.PointerProbe");
}
