/*
 * Tests a camera that the fight driver steps in place of the camera itself. The fixture starts the
 * game's Lua with kMain as its main module, makes a camera that follows the hero and hands it to
 * fightProgram. The first two tests then step frames and read the state back through Lua
 * expressions. The last one drives an automatic orbit on a second camera, made from C++.
 */
#include "core/lua/LuaEnvironment.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "scene/camera/MMOCamera.h"
#include "scene/camera/MMOCameraRotate.h"
#include "support/GameTest.h"

namespace test {
namespace {

using engine::Vector3;
using xgame::LuaEnvironment;
using xgame::MMOCamera;

// The game places its hero in its late update and hands the fight driver the camera.
constexpr const char* kMain = R"(
hero = Engine.SceneNode("Hero")
lateCalls = 0
function Fight_LateUpdate()
    lateCalls = lateCalls + 1
    hero.transform.position = Engine.Vector3(lateCalls, 0, 0)
end
return { main = function() end })";

class CameraDriverTest : public GameTest {
protected:
    CameraDriverTest() {
        // Set before the component below is added, so that the environment finds it when it
        // starts. It serves only game.main and answers nullopt to other names.
        LuaEnvironment::s_CreateLoader = [] {
            return engine::LuaVm::ModuleLoader([](std::string& name) -> std::optional<std::string> {
                if (name == "game.main") return kMain;
                return std::nullopt;
            });
        };
        engine::SceneNode::Create("Host")->AddComponent<LuaEnvironment>();
        // One frame lets the main module run; the chunk below needs the hero that it creates.
        Step();
        Run(R"(
            XGame.Mapfting.MapFtingPro.instance:AwakeFight()
            camera = MMOCamera.CreateCamera()
            camera:SetControllValues(0, 20, 6)
            camera.Target = hero.transform
            camera.FollowSmooth = 3
            XGame.Mapfting.MapFtingPro.instance.fightProgram:AwakeMMCamera(camera))");
    }

    static void Run(const std::string& chunk) { LuaEnvironment::LuaEnv()->Run(chunk, "game"); }

    // Evaluates an expression in the game's Lua by putting "return" before it, and converts the
    // result to T.
    template <class T>
    static T Game(const std::string& expression) {
        return LuaEnvironment::LuaEnv()->Run("return " + expression, "check").As<T>();
    }
};

TEST_F(CameraDriverTest, TheDriverStepsTheCameraOnceAfterTheGamePlacedItsHero) {
    EXPECT_FALSE(Game<bool>("camera.internalCallUpdate"));
    float expected = Game<Vector3>("camera.transform.position").x;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        // One lerp toward where the game put the hero in this very frame.
        const float hero = Game<float>("hero.transform.position.x");
        // The 3 is the fixture's FollowSmooth, so a frame closes 3 * kFrameTime of the gap that is
        // left. The hero moves by 1 in each frame, so a camera stepped before the hero's move, or
        // stepped twice, would miss the expected value.
        expected += (hero - expected) * 3 * kFrameTime;
        EXPECT_NEAR(Game<Vector3>("camera.transform.position").x, expected, 1e-4) << frame;
    }
}

TEST_F(CameraDriverTest, EitherMayBeDestroyedFirst) {
    Run("camera.sceneNode:Destroy()");
    Step(3);
    // The fixture's own Step came before AwakeFight, so only these three frames count. The driver
    // goes on calling Fight_LateUpdate without its camera.
    EXPECT_EQ(Game<int>("lateCalls"), 3);

    Run(R"(
        camera = MMOCamera.CreateCamera()
        camera.Target = hero.transform
        XGame.Mapfting.MapFtingPro.instance.fightProgram:AwakeMMCamera(camera)
        XGame.Mapfting.MapFtingPro.instance.fightProgram.sceneNode:Destroy())");
    Step();
    const Vector3 parked = Game<Vector3>("camera.transform.position");
    // Far from where the hero stood, so that a camera still following it would visibly move.
    Run("hero.transform.position = Engine.Vector3(-9, 0, 0)");
    Step(3);
    // The camera no longer steps itself, and nothing steps it now.
    EXPECT_EQ(Game<Vector3>("camera.transform.position"), parked);
}

TEST_F(CameraDriverTest, AnAutomaticOrbitTurnsOnlyTheAxesItHasSpeedFor) {
    auto* camera = MMOCamera::CreateCamera();
    camera->SetControllValues(0, 40, 5);
    auto& orbit = camera->GetNode().AddComponent<xgame::MMOCameraRotate>();
    // The speeds and the angles name their axes differently: xSpeed changes angles.y, the yaw, and
    // ySpeed changes angles.x, the pitch.
    orbit.xSpeed = 10;
    orbit.ySpeed = 0;
    Step(10);
    const Vector3 angles = camera->GetRotateAngles();
    EXPECT_GT(angles.y, 0);
    EXPECT_EQ(angles.x, 40);

    // The pitch goes back and forth between the camera's limits.
    orbit.xSpeed = 0;
    orbit.ySpeed = 200;
    float highest = 40;
    float lowest = 40;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        highest = std::max(highest, camera->GetRotateAngles().x);
        lowest = std::min(lowest, camera->GetRotateAngles().x);
    }
    // The margins of 30 and 10 degrees accept a pitch that turns back near a limit without a frame
    // falling exactly on it.
    EXPECT_GE(highest, camera->GetZoomRotateXMax() - 30);
    EXPECT_LE(lowest, camera->GetZoomRotateXMin() + 10);
}

}  // namespace
}  // namespace test
