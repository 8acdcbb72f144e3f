/*
 * Checks how packing reports mistakes in animation curves, controllers and override controllers.
 * The fixture writes a small game whose animation files hold deliberate mistakes, and the tests
 * pack it and read the text of the error that is thrown. Both tests start from that faulty game,
 * so a pack that succeeds is a failure in either.
 */
#include "engine/animation/AnimationTypes.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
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
    // The line breaks inside the raw strings matter, because the expected messages carry line
    // numbers: the transitions of hero.controller begin on the third line of its text, hence
    // "hero.controller:3". plain.controller has no mistake of its own; it offers the clip
    // motion_1, so that the override of motion_9 has nothing to replace.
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
                 {"assets/heroes/waiting.controller", R"({"states": {"idle": {"placeholder": "a"},
                     "run": {"placeholder": "b"}},
                     "transitions": [{"from": "idle", "to": "run", "conditions": []}]})"},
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
            "assets/heroes/waiting.controller:3: transitions: 0: a transition needs conditions or "
            "an exit time",
        }) {
        // The sources do not change between passes, so a single error has to carry all four lines,
        // not just the first mistake found.
        EXPECT_THROWS(Pack(game.Path(), out.Path()), line);
    }
}

TEST_F(AnimationPackTest, TooManyPartsAreOneMistakeWithTheirCount) {
    std::string states;
    // Doubled braces are literal ones, so the text grows as "s0": {}, "s1": {} and so on, with no
    // comma before the first.
    for (int i = 0; i < 100'000; ++i) states += Format(R"({0}"s{1}": {{}})", i ? ", " : "", i);
    game.Write("assets/heroes/crowd.controller", Format(R"({{"states": {{{0}}}}})", states));
    try {
        Pack(game.Path(), out.Path());
        FAIL() << "packed";
    } catch (const std::exception& error) {
        const std::string report = error.what();
        // Two pieces mean that the file name occurs exactly once, however many states are over the
        // limit. The report is cut to 2000 characters to keep a failure readable.
        EXPECT_EQ(Split(report, "crowd.controller").size(), 2u) << report.substr(0, 2000);
        EXPECT_TRUE(Contains(
            report,
            "assets/heroes/crowd.controller:1: states: 100000 states: at most 1024 are allowed"))
            << report.substr(0, 2000);
    }
}

}  // namespace
}  // namespace xgame::pack
