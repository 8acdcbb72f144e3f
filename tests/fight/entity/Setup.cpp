#include "support/Setup.h"

#include "engine/script/TypeRegistry.h"
#include "engine/world/Layers.h"
#include "fight/FightTypes.h"
#include "scene/triggers/Field.h"
#include "support/GameTest.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterFightTypes(types);
    types.Add<Field>("Test.Field");
    // The game's layers, as its game.json names them.
    GameTest::BeforeEach().Add([](GameTest&) {
        engine::Layers::SetName(8, "Floor");
        engine::Layers::SetName(9, "Wall");
        engine::Layers::SetName(10, "Entity");
        engine::Layers::SetName(11, "EtTrigger");
    });
}
