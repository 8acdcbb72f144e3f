/*
 * Registers the drawing types for the tests of this folder.
 */
#include "support/Setup.h"

#include "drawing/Drawing.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    RegisterDrawingTypes(types);
}
