#include "support/Setup.h"

#include "StoryGame.h"
#include "engine/script/TypeRegistry.h"
#include "fight/FightTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterFightTypes(types);
    types.Add<StoryGame>("Test.StoryGame");
}
