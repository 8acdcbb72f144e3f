/*
 * Gives this folder's scripts the fight and drawing types, then the avatar game and the agent
 * probes.
 */
#include "support/Setup.h"

#include "AgentProbes.h"
#include "drawing/Drawing.h"
#include "engine/script/TypeRegistry.h"
#include "fight/FightTypes.h"
#include "scene/avatar/AvatarGame.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterFightTypes(types);
    test::RegisterDrawingTypes(types);
    types.Add<AvatarGame>("Test.Avatars");
    types.Add<AgentProbes>("Test.Agents");
}
