/*
 * Registers the video types and calls ListenInEveryTest() for this folder.
 */
#include "support/Setup.h"

#include "engine/video/VideoTypes.h"
#include "hearing/Hearing.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterVideoTypes(types);
    ListenInEveryTest();
}
