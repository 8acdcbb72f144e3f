/*
 * Fills the type registry for the sample's tests from the launcher's and the drawing
 * registrations, then calls ListenInEveryTest once.
 */
#include "support/Setup.h"

#include "drawing/Drawing.h"
#include "engine/script/TypeRegistry.h"
#include "hearing/Hearing.h"
#include "launcher/AllTypes.h"

namespace test {

void SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterAllTypes(types);
    RegisterDrawingTypes(types);
    ListenInEveryTest();
}

}  // namespace test
