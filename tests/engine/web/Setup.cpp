/*
 * Registers the web types in the registry it is given.
 */
#include "support/Setup.h"

#include "engine/web/WebTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterWebTypes(types);
}
