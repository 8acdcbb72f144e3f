#include "support/Setup.h"

#include "StoryGame.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/Layers.h"
#include "fight/FightTypes.h"
#include "support/GameTest.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterFightTypes(types);
    types.Add<StoryGame>("Test.StoryGame");
    // The game's layers that cut-scene cameras hide, as its game.json names them.
    GameTest::BeforeEach().Add([](GameTest&) {
        engine::Layers::SetName(10, "Entity");
        engine::Layers::SetName(11, "EtTrigger");
        engine::Layers::SetName(12, "ShadowsCast");
    });
}
