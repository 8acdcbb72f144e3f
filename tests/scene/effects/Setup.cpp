/*
 * Registers the scene and drawing types and two helpers for scripts: Test.Game, and Test.Effects,
 * which sets the fight clock's delta by hand.
 */
#include "support/Setup.h"

#include "core/fight/FtTime.h"
#include "drawing/Drawing.h"
#include "engine/script/TypeBuilder.h"
#include "engine/script/TypeRegistry.h"
#include "installing/ScriptedGame.h"
#include "scene/SceneTypes.h"

namespace {

/// What the fight driver would do, for effects that run on its clock.
struct EffectsFixture {
    static void Describe(engine::TypeBuilder<EffectsFixture>& type) {
        type.Function<[](float seconds) {
            // The static keeps the value until something writes it again, so one call can serve
            // many frames.
            xgame::XGame::Fight::Util::FtTime::s_DeltaTime = seconds;
        }>("SetFightDelta(seconds)");
    }
};

}  // namespace

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterSceneTypes(types);
    RegisterDrawingTypes(types);
    types.Add<ScriptedGame>("Test.Game");
    types.Add<EffectsFixture>("Test.Effects");
}
