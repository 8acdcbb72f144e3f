/*
 * Runs the fight program under a live Lua environment and checks when it calls the game's
 * functions and which times it passes, using a Lua table that records the calls. The fixture's
 * constructor brings the environment up, lets one frame pass and starts the fight, so a test
 * begins with a running fight and empty records. Tests then step frames and read the table back
 * through Game(), or look at the engine's and the fight's own state directly.
 */
#include "core/fight/FtTime.h"
#include "core/lua/LuaEnvironment.h"
#include "engine/physics/Physics.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "fight/MapFtingPro.h"
#include "fight/frame/FightProgram.h"
#include "scene/triggers/CameraRotateFarTrigger.h"
#include "support/GameTest.h"

namespace test {
namespace {

using xgame::LuaEnvironment;
using xgame::XGame::Fight::Util::FtTime;

// The game's fight functions, which record what they are given.
constexpr const char* kMain = R"(
calls = { update = {}, late = 0, fixed = 0 }
function Fight_Update(deltaTime, unscaledDeltaTime)
    calls.update[#calls.update + 1] = { deltaTime, unscaledDeltaTime, XGame.Fight.Util.FtTime.time }
end
function Fight_LateUpdate() calls.late = calls.late + 1 end
function Fight_FixedUpdate(fixedDeltaTime) calls.fixed = calls.fixed + fixedDeltaTime end
return { main = function() end })";

class FightProgramTest : public GameTest {
protected:
    FightProgramTest() {
        // Set before LuaEnvironment is added, so that the environment finds kMain when it starts.
        // Any module other than game.main gets nullopt.
        LuaEnvironment::s_CreateLoader = [] {
            return engine::LuaVm::ModuleLoader([](std::string& name) -> std::optional<std::string> {
                if (name == "game.main") return kMain;
                return std::nullopt;
            });
        };
        engine::Layers::SetName(kEntity, "Entity");
        engine::SceneNode::Create("Host")->AddComponent<LuaEnvironment>();
        Step();
        // The step above has brought LuaEnv() up. The fight starts only here, so the constructor's
        // own frame is not recorded and a later Step(3) gives exactly three updates.
        LuaEnvironment::LuaEnv()->Run("XGame.Mapfting.MapFtingPro.instance:AwakeFight()", "start");
    }

    static constexpr int kEntity = 10;

    template <class T>
    static T Game(const std::string& expression) {
        return LuaEnvironment::LuaEnv()->Run("return " + expression, "check").As<T>();
    }
};

TEST_F(FightProgramTest, CallsTheGameEveryFrameWithTheEngineTimesAndTheFightClock) {
    engine::Time::SetScale(2);
    Step(3);
    EXPECT_EQ(Game<int>("#calls.update"), 3);
    EXPECT_EQ(Game<int>("calls.late"), 3);
    // The game gets the engine's own frame times; the fight clock follows unscaled time.
    EXPECT_FLOAT_EQ(Game<float>("calls.update[3][1]"), 2 * kFrameTime);
    EXPECT_FLOAT_EQ(Game<float>("calls.update[3][2]"), kFrameTime);
    EXPECT_FLOAT_EQ(Game<float>("calls.update[3][3]"),
                    static_cast<float>(engine::Time::UnscaledNow()));
    // The sum grows by whole fixed steps while Now() grows by frames, so the two are compared
    // within 0.05, not exactly.
    EXPECT_NEAR(Game<float>("calls.fixed"), engine::Time::Now(), 0.05);
}

TEST_F(FightProgramTest, EntitiesPassThroughEachOtherAndTheDefaultLayerOnly) {
    using engine::Physics;
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kEntity, kEntity));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kEntity, engine::Layers::Find("Default")));
    // Layer 11 is the control: a fight that switched off collisions for every layer would fail
    // here.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kEntity, kEntity + 1));
}

TEST_F(FightProgramTest, ALockedDriverStillCallsTheFixedStep) {
    LuaEnvironment::LuaEnv()->Run(
        "XGame.Mapfting.MapFtingPro.instance.fightProgram.LockTick = true", "lock");
    // Both values are read after the lock and before the steps, so any difference comes from the
    // five locked frames alone.
    const float fixedBefore = Game<float>("calls.fixed");
    const float clock = FtTime::s_Time;
    Step(5);
    EXPECT_EQ(Game<int>("#calls.update"), 0);
    EXPECT_EQ(Game<int>("calls.late"), 0);
    EXPECT_GT(Game<float>("calls.fixed"), fixedBefore);
    EXPECT_EQ(FtTime::s_Time, clock);
}

TEST_F(FightProgramTest, LetsGoOfTheGameWhenDestroyed) {
    using xgame::CameraRotateFarTrigger;
    LuaEnvironment::LuaEnv()->Run(R"(
        CameraRotateFarTrigger.GameCamera = Engine.SceneNode("Camera"):AddComponent(Engine.Camera)
        CameraRotateFarTrigger.SetGameCameraRotate = function() end)",
                                  "camera");
    ASSERT_TRUE(CameraRotateFarTrigger::s_GameCamera &&
                CameraRotateFarTrigger::s_SetGameCameraRotate);
    Step();
    auto& fight = xgame::fight::MapFtingPro::Instance();
    engine::Destroy(engine::Ref<engine::SceneNode>(&fight.GetFightProgram()->GetNode()));
    // The destruction is complete only after a step, so the statics are read after it.
    Step();
    EXPECT_FALSE(CameraRotateFarTrigger::s_GameCamera);
    EXPECT_FALSE(CameraRotateFarTrigger::s_SetGameCameraRotate);
    // The fight's static Lua function is gone by now, so the environment can close without C++
    // still holding one, which the log count confirms.
    engine::Destroy(engine::Ref<LuaEnvironment>(LuaEnvironment::Instance()));
    Step();
    EXPECT_EQ(LuaEnvironment::LuaEnv(), nullptr);
    EXPECT_EQ(log.Count("functions are still held"), 0);
}

}  // namespace
}  // namespace test
