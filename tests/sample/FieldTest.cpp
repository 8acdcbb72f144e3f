#include <cmath>

#include "drawing/Drawing.h"
#include "engine/content/Bundle.h"
#include "engine/content/LoadRequest.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/world/SceneNode.h"
#include "installing/InstallGame.h"
#include "support/GameTest.h"

namespace {

using namespace engine;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr float kGround = 1;

Color PixelAt(const Picture& picture, int x, int y) {
    const auto pixel = picture.At(x, y);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
}

std::string Show(Color color) {
    return std::to_string(color.r) + " " + std::to_string(color.g) + " " + std::to_string(color.b);
}

/// The sample's field, or another of its scenes, packed and loaded as the client loads it.
class FieldTest : public test::GameTest {
protected:
    explicit FieldTest(std::string scene = "field") : m_SceneName(std::move(scene)) {}

    void SetUp() override {
        test::StartDrawing(kWidth, kHeight);
        test::InstallGame(XGAME_SAMPLE, m_Packed);
        const std::string bundles = m_Packed / "app/A_AssetBundles";
        m_Props = Bundle::OpenFile(bundles + "/field.asset");
        // The pond's water is drawn by a scene shader of the game's own.
        m_Shaders = Bundle::OpenFile(bundles + "/shaders.asset");
        m_Scene = Bundle::OpenFile(bundles + "/" + m_SceneName + ".engine.asset");
        ASSERT_TRUE(m_Props && m_Shaders && m_Scene);
        const auto request =
            m_Scene->LoadSceneAsync(m_SceneName + ".engine", Scene::LoadMode::Single);
        StepUntil([&] { return request->IsDone(); });
        Step();
    }

    static NavMeshPath PathBetween(Vector3 from, Vector3 to) {
        NavMeshPath path;
        NavMesh::CalculatePath(from, to, NavMesh::kAllAreas, path);
        return path;
    }

    static Color ColorAt(const Picture& picture, Vector3 world) {
        const Camera* camera = SceneNode::FindWithTag("MainCamera")->GetComponent<Camera>();
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return PixelAt(picture, static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    std::string m_SceneName;
    test::TempFolder m_Packed;
    Ref<Bundle> m_Props;
    Ref<Bundle> m_Shaders;
    Ref<Bundle> m_Scene;
};

TEST_F(FieldTest, ItsFloorsStandAboveZeroWithinItsWalls) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 50, 0}, Vector3::Down(), hit, kInfinity, 1 << 8));
    EXPECT_NEAR(hit.point.y, kGround, 1e-3);
    EXPECT_EQ(hit.collider->GetNode().GetName(), "Ground");
    ASSERT_TRUE(Physics::Raycast({12, 50, 12}, Vector3::Down(), hit, kInfinity, 1 << 8));
    EXPECT_NEAR(hit.point.y, kGround + 0.6f, 1e-3);
    EXPECT_TRUE(Physics::Raycast({0, 2, 0}, Vector3::Forward(), hit, kInfinity, 1 << 9));
    EXPECT_EQ(hit.collider->GetNode().GetName(), "WallNorth");
    // The gate in the south wall lets walkers out.
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, Vector3::Back(), hit, kInfinity, 1 << 9));
}

TEST_F(FieldTest, ItsMeshLeadsRoundThePropsAndUpTheSteps) {
    const NavMeshPath path = PathBetween({-10, kGround, -10}, {13, kGround + 0.6f, 12});
    EXPECT_EQ(path.GetStatus(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.GetCorners().size(), 2u);
    EXPECT_NEAR(path.GetCorners().back().y, kGround + 0.6f, 0.2f);
    EXPECT_EQ(PathBetween({0, kGround, 0}, {0, kGround, 30}).GetStatus(),
              NavMeshPathStatus::PathInvalid);

    auto& walker = SceneNode::Create("Walker")->AddComponent<CharacterController>();
    walker.SetCenter({0, 1, 0});
    walker.GetTransform().SetPosition({0, kGround, 0});
    for (int step = 0; step < 40; ++step) walker.Move({0, -0.2f, 1});
    EXPECT_NEAR(walker.GetTransform().GetPosition().z, 20 - 0.5f, 0.15f);
    EXPECT_NEAR(walker.GetTransform().GetPosition().y, kGround, 0.1f);
}

// What stands in the way is left out of the mesh, so that walkers go round it: a rock, a crate, a
// tree and the camp fire.
TEST_F(FieldTest, ItsMeshLeavesOutThePropsThatStandInTheWay) {
    const Vector3 props[] = {
        {-6, kGround, -6}, {10, kGround, -4}, {-14, kGround, 12}, {-3, kGround, -2}};
    for (const Vector3& prop : props) {
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(prop, hit, 3, NavMesh::kAllAreas));
        EXPECT_GT(Vector3::Distance(hit.position, prop), 0.5f) << prop.x << " " << prop.z;
        const NavMeshPath path =
            PathBetween(prop - Vector3(2.5f, 0, 0), prop + Vector3(2.5f, 0, 0));
        EXPECT_EQ(path.GetStatus(), NavMeshPathStatus::PathComplete);
        EXPECT_GE(path.GetCorners().size(), 3u)
            << "a straight way through " << prop.x << " " << prop.z;
    }
}

// The camp fire stops walkers, but the follow camera's wall test passes over it, so that a fight
// beside the fire keeps its view.
TEST_F(FieldTest, ItsCampFireStopsWalkersButNotTheCamera) {
    RaycastHit hit;
    EXPECT_TRUE(
        Physics::Raycast({-6, kGround + 0.3f, -2}, Vector3::Right(), hit, 6, Physics::kAllLayers));
    EXPECT_FALSE(Physics::SphereCast({-6, kGround + 1.2f, -2}, 0.3f, Vector3::Right(), hit, 6,
                                     Physics::kAllLayers));
}

TEST_F(FieldTest, LooksLikeAWalledMeadow) {
    const Picture picture = test::Screenshot();
    const Camera* camera = SceneNode::FindWithTag("MainCamera")->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    const auto colorAt = [&](Vector3 world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return PixelAt(picture, static_cast<int>(screen.x), static_cast<int>(screen.y));
    };
    const Color grass = colorAt({-4, kGround, 6});
    EXPECT_TRUE(grass.g > grass.r && grass.g > grass.b) << Show(grass);
    // Some pixel about the wall's face looks of stone, on whatever driver.
    const Vector3 face = camera->WorldToScreenPoint({20, kGround + 1, 0});
    bool isStone = false;
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy) {
            const Color c =
                PixelAt(picture, static_cast<int>(face.x) + dx, static_cast<int>(face.y) + dy);
            isStone = isStone ||
                      (std::abs(c.r - c.g) < 0.08f && std::abs(c.g - c.b) < 0.08f && c.r > 0.25f);
        }
    }
    EXPECT_TRUE(isStone);
    const Color sky = PixelAt(picture, kWidth / 2, kHeight - 2);
    EXPECT_TRUE(sky.b > sky.r) << Show(sky);
}

TEST_F(FieldTest, TheFollowCameraKeepsInsideItsWalls) {
    RunLua(R"(
        local fixed = Engine.SceneNode.FindWithTag("MainCamera"):GetComponent(Engine.Camera)
        fixed.enabled = false
        hero = Engine.SceneNode("Hero")
        hero.transform.position = Engine.Vector3(0, 1, 15)
        camera = MMOCamera.CreateCamera()
        -- Looking south at the hero, with the north wall behind the camera.
        camera:SetControllValues(180, 15, 8)
        camera.Target = hero.transform
        camera.mcamera.backgroundColor = fixed.backgroundColor
        camera.mcamera.farPlane = fixed.farPlane
        step(60)
        lens = camera.transform:Find("Pivot/Camera")
        assert(camera.currentDist > 3 and camera.currentDist < 5.5, camera.currentDist)
        assert(lens.position.z < 20, lens.position.z))");
    const Picture pushedIn = test::Screenshot();
    // The view is of the meadow under the sky, not of the inside of the wall.
    const Color meadow = PixelAt(pushedIn, kWidth / 2, kHeight / 3);
    EXPECT_TRUE(meadow.g > meadow.r && meadow.g > meadow.b) << Show(meadow);
    const Color sky = PixelAt(pushedIn, kWidth / 2, kHeight - 2);
    EXPECT_TRUE(sky.b > sky.r) << Show(sky);
    RunLua(R"(
        hero.transform.position = Engine.Vector3(0, 1, 5)
        step(60)
        assert(math.abs(camera.currentDist - 8) < 0.05, camera.currentDist))");
}

/// The world page's follow camera over the scene, following "hero"; `check` fails when the lens is
/// out of the walls (`half` from the middle) or a wall stands between it and the hero's body.
constexpr const char* kFollowCamera = R"(
        SceneNode = Engine.SceneNode
        SceneNode.FindWithTag("MainCamera"):GetComponent(Engine.Camera).enabled = false
        hero = SceneNode("Hero")
        camera = MMOCamera.CreateCamera()
        camera.ZoomRangeMin, camera.ZoomRangeMax, camera.WallCollisionTime = 0.3, 16, 0
        camera.SphereCastRadius = 0.3
        camera.ZoomRotateXMin, camera.ZoomRotateXMax = 5, 60
        camera.Target = hero.transform
        lens = camera.transform:Find("Pivot/Camera")
        walls = 1 << Engine.Layers.Find("Wall")
        function check(name, slack)
            local at, inside = lens.position, half + (slack or 0)
            assert(math.abs(at.x) < inside and at.z < inside and at.z > -inside - 1.25,
                name .. ": the lens went out to " .. tostring(at))
            -- Inside the wall, between two of its tests, its top may hide the feet.
            if slack then return end
            for _, height in ipairs({ 0.3, 1, 1.7 }) do
                local body = hero.transform.position + Engine.Vector3(0, height, 0)
                local way = body - at
                local isHidden = Engine.Physics.Raycast(at, way, way.length, walls)
                assert(not isHidden, name .. ": a wall hides the hero from " .. tostring(at))
            end
        end)";

// The world page's camera against the field's walls: wherever the hero stands and the camera
// looks from, the lens stays inside the walls with nothing of them between it and the hero, also
// while the hero walks it into a wall between two of its tests.
TEST_F(FieldTest, TheFollowCameraKeepsTheHeroInViewAgainstEveryWall) {
    RunLua(std::string("half = 20\n") + kFollowCamera);
    struct Case {
        const char* name;
        Vector3 hero;
        float yaw;
        float pitch;
    };
    const Case cases[] = {
        {"on the terrace, facing the north wall", {14, kGround + 0.6f, 15.5f}, 180, 10},
        {"on the terrace, looking down over the wall", {14, kGround + 0.6f, 14}, 180, 40},
        {"on the terrace's corner, the east wall nearer than a zoom",
         {16.5f, kGround + 0.6f, 15.5f},
         225,
         5},
        {"beside the terrace, under its edge", {12, kGround, 6.5f}, 0, 5},
        {"at the foot of the north wall", {0, kGround, 19.5f}, 180, 20},
        {"in the gate, at the plinth's edge", {0, kGround, -20.5f}, 0, 15},
        {"in the gate, looking in from high", {0, kGround, -20.5f}, 0, 55},
    };
    for (const Case& c : cases) {
        RunLua("hero.transform.position = Engine.Vector3(" + std::to_string(c.hero.x) + ", " +
               std::to_string(c.hero.y) + ", " + std::to_string(c.hero.z) + ")\n" +
               "camera:SetControllValues(" + std::to_string(c.yaw) + ", " +
               std::to_string(c.pitch) + ", 12)\nstep(30)\ncheck(\"" + c.name + "\")");
    }
    // Running toward the camera and the north wall: the wall is tested on every fifth frame only,
    // after the lens has been placed, so the lens, which stops where the cast touched the wall,
    // trails into it by at most what the hero ran in five frames.
    RunLua(R"(
        hero.transform.position = Engine.Vector3(-4, 1, 10)
        camera:SetControllValues(180, 12, 12)
        step(30)
        for frame = 1, 90 do
            hero.transform.position = hero.transform.position + Engine.Vector3(0, 0, 0.1)
            step(1)
            check("walking to the wall, frame " .. frame, 0.5)
        end)");
}

/// The second scene, which the sample's world page switches to and back.
class CourtyardTest : public FieldTest {
protected:
    CourtyardTest() : FieldTest("courtyard") {}
};

TEST_F(FieldTest, KeepsItsContentUnderOneRootBesideItsCameraAndSun) {
    for (const char* path : {"XScene/Spawn", "XScene/Ground", "XScene/Effects/Flames",
                             "XScene/Effects/Sparks_mid", "Camera", "Sun"}) {
        EXPECT_NE(SceneNode::Find(path), nullptr) << path;
    }
}

TEST_F(CourtyardTest, IsAPavedSquareInHighWalls) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 50, -5}, Vector3::Down(), hit, kInfinity, 1 << 8));
    EXPECT_NEAR(hit.point.y, kGround, 1e-3);
    ASSERT_TRUE(Physics::Raycast({0, kGround + 3, 0}, Vector3::Forward(), hit, kInfinity, 1 << 9));
    EXPECT_EQ(hit.collider->GetNode().GetName(), "WallNorth");
    EXPECT_NEAR(hit.point.z, 12, 0.01f);
    EXPECT_FALSE(Physics::Raycast({0, 2, -5}, Vector3::Back(), hit, kInfinity, 1 << 9));
    for (const char* path : {"XScene/Spawn", "XScene/Well", "XScene/Effects/Sparks1_high",
                             "XScene/Effects/Banner1_mid", "Camera", "Sun"}) {
        EXPECT_NE(SceneNode::Find(path), nullptr) << path;
    }
    NavMeshPath path;
    NavMesh::CalculatePath({-5, kGround, -5}, {6, kGround, 6}, NavMesh::kAllAreas, path);
    EXPECT_EQ(path.GetStatus(), NavMeshPathStatus::PathComplete);

    const Picture picture = test::Screenshot();
    const Color paving = ColorAt(picture, {-2, kGround, -3});
    EXPECT_TRUE(paving.r > 0.35f && std::abs(paving.r - paving.b) < 0.2f) << Show(paving);
    const Color water = ColorAt(picture, {0, kGround + 0.7f, 3});
    EXPECT_TRUE(water.b > water.r) << Show(water);
}

TEST_F(CourtyardTest, TheFollowCameraKeepsTheHeroInViewAgainstItsHighWalls) {
    RunLua(std::string("half = 12\n") + kFollowCamera);
    RunLua(R"lua(
        for _, case in ipairs({ { 0, 11.5, 180, 15 }, { 11.5, -4, 270, 40 }, { 0, -12.5, 0, 10 } }) do
            hero.transform.position = Engine.Vector3(case[1], 1, case[2])
            camera:SetControllValues(case[3], case[4], 12)
            step(30)
            check(("at (%g, %g)"):format(case[1], case[2]))
        end)lua");
}

}  // namespace
