/*
 * Registers the sound types and calls ListenInEveryTest() for this folder.
 */
#include "support/Setup.h"

#include "engine/sound/SoundTypes.h"
#include "hearing/Hearing.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterSoundTypes(types);
    ListenInEveryTest();
}
