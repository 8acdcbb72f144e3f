#include "engine/world/WorldTypes.h"
#include "support/Setup.h"

// Alone in its file, so that the linker takes it only when the test folder has none of its own.
void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterWorldTypes(types);
}
