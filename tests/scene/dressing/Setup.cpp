/*
 * Registers the fight types and offers DressingGame to scripts as Test.DressingGame.
 */
#include "support/Setup.h"

#include "DressingGame.h"
#include "engine/script/TypeRegistry.h"
#include "fight/FightTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterFightTypes(types);
    types.Add<DressingGame>("Test.DressingGame");
}
