/*
 * Gives this folder's scripts the types that entity tests need, and names the engine's layers
 * before each test. The types are registered once, while the layer names are set by a callback
 * that runs for every test.
 */
#include "support/Setup.h"

#include "drawing/Drawing.h"
#include "engine/script/TypeBuilder.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/Layers.h"
#include "engine/world/Transform.h"
#include "fight/FightTypes.h"
#include "fight/agents/AgentProbes.h"
#include "fight/entity/EntityHeadBarBones.h"
#include "scene/avatar/AvatarGame.h"
#include "scene/triggers/Field.h"
#include "support/GameTest.h"

namespace {

/// The anchors that floating texts rise from, which scripts do not see.
struct HeadBones {
    static void Describe(engine::TypeBuilder<HeadBones>& type) {
        // Binds the game's static function itself, so a script reads the same table that entities
        // register in.
        type.Function<&xgame::fight::EntityHeadBarBones::GetBone>("GetBone(combindId)");
    }
};

}  // namespace

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterFightTypes(types);
    test::RegisterDrawingTypes(types);
    types.Add<Field>("Test.Field");
    types.Add<AvatarGame>("Test.Avatars");
    types.Add<AgentProbes>("Test.Agents");
    types.Add<HeadBones>("Test.HeadBones");
    // The game's layers, as its game.json names them.
    GameTest::BeforeEach().Add([](GameTest&) {
        // The numbers matter as well as the names: FightProgramTest also puts "Entity" at 10.
        engine::Layers::SetName(8, "Floor");
        engine::Layers::SetName(9, "Wall");
        engine::Layers::SetName(10, "Entity");
        engine::Layers::SetName(11, "EtTrigger");
    });
}
