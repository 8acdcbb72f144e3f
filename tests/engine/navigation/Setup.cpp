/*
 * Registers the navigation types, then NavField as Test.NavField, for the tests of this folder.
 */
#include "support/Setup.h"

#include "NavField.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/script/TypeRegistry.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterNavigationTypes(types);
    types.Add<NavField>("Test.NavField");
}
