/*
 * Gives this folder's scripts the fight and drawing types, then the probes for frame lists,
 * effects and moving objects.
 */
#include "support/Setup.h"

#include "FightProbes.h"
#include "drawing/Drawing.h"
#include "effects/EffectGame.h"
#include "engine/script/TypeRegistry.h"
#include "fight/FightTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterFightTypes(types);
    test::RegisterDrawingTypes(types);
    types.Add<FightLists>("Test.FightLists");
    types.Add<EffectGame>("Test.EffectGame");
    // Mover derives from MPObject, so the base is named along with it.
    types.Add<Mover, xgame::fight::MPObject>("Test.Mover");
}
