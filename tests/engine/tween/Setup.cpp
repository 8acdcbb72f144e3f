/*
 * Registers the tween types for the tests of this folder.
 */
#include "support/Setup.h"

#include "engine/tween/TweenTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterTweenTypes(types);
}
