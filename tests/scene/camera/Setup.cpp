/*
 * Gives the camera tests' type registry the fight types.
 */
#include "support/Setup.h"

#include "fight/FightTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterFightTypes(types);
}
