#include "engine/animation/AnimationTypes.h"
#include "engine/script/TypeRegistry.h"
#include "support/Content.h"
#include "support/GameTest.h"
#include "support/Throws.h"
#include "tools/pack/Pack.h"

namespace xgame::pack {
namespace {

using namespace engine;

class AnimationPackTest : public test::GameTest {
protected:
    AnimationPackTest() {
        RegisterAnimationTypes(TypeRegistry::Get());
        for (const auto& [path, bytes] : test::Files{
                 {"default.xcfg", "{}"},
                 {"game.json", R"({"name": "Sample", "bundles": {}})"},
                 {"lua/game/main.lua", "return 1"},
                 {"assets/heroes/idle.anim", R"({"curves": [{"path": "Hips", "property": "scale",
                     "times": [0, 1, 0.5], "values": [1, 1, 1, 2, 2, 2, 1, 1, 1]}]})"},
                 {"assets/heroes/hero.controller", R"({"parameters": {"speed": "float"},
                     "states": {"idle": {"clip": "idle.anim"}, "run": {"placeholder": "motion_1"}},
                     "transitions": [{"from": "run", "to": "run", "conditions": ["speed > 1"]}]})"},
                 {"assets/heroes/plain.controller",
                  R"({"states": {"idle": {"placeholder": "motion_1"}}})"},
                 {"assets/heroes/hero.overrideController",
                  R"({"controller": "plain.controller", "overrides": {"motion_9": null}})"},
             }) {
            game.Write(path, bytes);
        }
    }

    test::TempFolder game;
    test::TempFolder out;
};

TEST_F(AnimationPackTest, NamesTheFileAndFieldOfEachMistake) {
    for (
        const char* line : {
            "assets/heroes/idle.anim:1: curves: 0: the scale curve of 'Hips' has keys out of order",
            "assets/heroes/hero.controller:3: transitions: 0: to: a state cannot have a transition "
            "to itself",
            "assets/heroes/hero.overrideController:1: overrides: motion_9: the controller has no "
            "clip of this name",
        }) {
        EXPECT_THROWS(Pack(game.Path(), out.Path()), line);
    }
}

}  // namespace
}  // namespace xgame::pack
