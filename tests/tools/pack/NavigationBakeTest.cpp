/*
 * Packs small scenes, loads the resulting bundles as a client would, and queries the navigation
 * meshes baked from the colliders. Positions in the expectations follow from the collider sizes
 * plus the agent radius of 0.4, with some tolerance. The last two tests stop at the pack itself
 * and check which files its error names. Loading is asynchronous, so a test steps frames until the
 * request is done before it queries a mesh.
 */
#include "engine/content/Bundle.h"
#include "engine/content/LoadRequest.h"
#include "engine/navigation/NavMesh.h"
#include "support/GameTest.h"
#include "support/Throws.h"
#include "tools/pack/Pack.h"

namespace xgame::pack {
namespace {

using namespace engine;

/// A floor of 20 by 20 whose top is at height 1, cut in two by a wall on the layer "Wall", and
/// a trigger that the bake leaves out.
constexpr std::string_view kScene = R"({"nodes": [
    {"name": "Navigation", "components": [{"type": "NavMeshSurface", "navMeshData": "yard.navmesh",
        "layers": -1, "settings": {"agentRadius": 0.4, "tileSize": 48}}]},
    {"name": "Floor", "position": [0, 0.5, 0],
     "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
    {"name": "Wall", "layer": "Wall", "position": [0, 2, 0],
     "components": [{"type": "BoxCollider", "size": [1, 2, 20]}]},
    {"name": "Gate", "position": [0, 2, 0],
     "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]}
]})";

/// A floor of 20 by 20 at x = 100, and a capsule of radius 2 standing on it: a box in its place
/// would put the corners of paths round it 3.4 from its axis.
constexpr std::string_view kField = R"({"nodes": [
    {"name": "Navigation", "components": [{"type": "NavMeshSurface", "navMeshData": "field.navmesh",
        "layers": -1, "settings": {"agentRadius": 0.4, "tileSize": 48}}]},
    {"name": "Floor", "position": [100, 0.5, 0],
     "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
    {"name": "Pillar", "position": [100, 4, 0],
     "components": [{"type": "CapsuleCollider", "radius": 2, "height": 6}]},
    {"name": "Ball", "position": [105, 1, 6],
     "components": [{"type": "SphereCollider", "radius": 1.5}]}
]})";

// Holds a game folder, an output folder and the bundles opened from it. A test writes the game,
// packs it, and only then loads scenes.
class NavigationBakeTest : public test::GameTest {
protected:
    void WriteGame(std::string_view scene) const {
        game.Write("default.xcfg", "{}");
        game.Write("game.json", R"({"name": "Yard", "layers": {"Wall": 9}})");
        game.Write("lua/game/main.lua", "return 1");
        // The scene is stored as yard.engine whatever its content, which is why the surfaces that
        // should bake name yard.navmesh.
        game.Write("assets/yard.engine", std::string(scene));
    }

    // Opens the bundle named after the scene and steps until the scene is in. A failed ASSERT_TRUE
    // leaves this helper but not the calling test, which then goes on without the scene.
    void LoadScene(const std::string& name, Scene::LoadMode mode) {
        bundles.push_back(Bundle::OpenFile(out / ("app/A_AssetBundles/" + name + ".asset")));
        ASSERT_TRUE(bundles.back());
        const auto request = bundles.back()->LoadSceneAsync(name, mode);
        StepUntil([&] { return request->IsDone(); });
        Step();
    }

    NavMeshPathStatus PathStatus(Vector3 from, Vector3 to) const {
        NavMeshPath path;
        // The return value is not used: the status is what tells a path that stops short from one
        // that arrives.
        NavMesh::CalculatePath(from, to, NavMesh::kAllAreas, path);
        return path.GetStatus();
    }

    test::TempFolder game;
    test::TempFolder out;
    std::vector<Ref<Bundle>> bundles;
};

TEST_F(NavigationBakeTest, BakesTheMeshOfASceneFromItsSolidColliders) {
    WriteGame(kScene);
    Pack(game.Path(), out.Path());
    const auto bundle = Bundle::OpenFile(out / "app/A_AssetBundles/yard.engine.asset");
    ASSERT_TRUE(bundle);
    // WriteGame creates no yard.navmesh, so this asset can only have come from the bake.
    EXPECT_EQ(bundle->GetAssetNames(), std::vector<std::string>{"yard.navmesh"});
    const auto request = bundle->LoadSceneAsync("yard.engine", Scene::LoadMode::Single);
    StepUntil([&] { return request->IsDone(); });
    Step();

    // Both points lie on the same side of the wall, which fills x from -0.5 to 0.5 along the
    // floor's whole depth. The next path would have to cross it, so it ends partway.
    EXPECT_EQ(PathStatus({-5, 1, 0}, {-5, 1, 5}), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(PathStatus({-5, 1, 0}, {5, 1, 0}), NavMeshPathStatus::PathPartial);
    NavMeshHit hit;
    // The floor's top is 0.5 + 0.5 = 1, so the sample finds it 4 below the point, within the reach
    // of 5.
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 5, 0}, hit, 5, NavMesh::kAllAreas));
    EXPECT_NEAR(hit.position.y, 1, 0.2);
}

TEST_F(NavigationBakeTest, SearchesTheMeshesOfEveryLoadedSceneAndGoesRoundRoundColliders) {
    WriteGame(kScene);
    game.Write("assets/field.engine", std::string(kField));
    Pack(game.Path(), out.Path());
    LoadScene("yard.engine", Scene::LoadMode::Single);
    // Additive keeps the yard loaded. The two floors do not touch, one ending at x = 10 and the
    // other starting at x = 90, so the queries below show which mesh answered.
    LoadScene("field.engine", Scene::LoadMode::Additive);

    EXPECT_EQ(PathStatus({-5, 1, 0}, {-5, 1, 5}), NavMeshPathStatus::PathComplete);
    NavMeshPath path;
    // The straight line between these points runs through the pillar's axis at x = 100, z = 0, so
    // the path has to bend.
    ASSERT_TRUE(NavMesh::CalculatePath({94, 1, 0.5f}, {106, 1, -0.5f}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.GetStatus(), NavMeshPathStatus::PathComplete);
    const std::vector<Vector3>& corners = path.GetCorners();
    ASSERT_GE(corners.size(), 4u);
    // The first and last corners are the end points, about 6 from the axis, and are skipped. Those
    // between should lie near 2 + 0.4 = 2.4; the box form would give 2.4 times the square root of
    // 2, about 3.4, and fail the upper bound.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const float fromAxis = Vector3::Distance({100, corners[i].y, 0}, corners[i]);
        EXPECT_GT(fromAxis, 2.2f) << i;
        EXPECT_LT(fromAxis, 2.9f) << i;
    }
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 3, 0}, hit, 3, NavMesh::kAllAreas));
    EXPECT_NEAR(hit.position.y, 1, 0.2);
    // The ball's centre is level with the floor, so it blocks a circle of radius 1.5 there. The
    // sampled point is 2.1 from the centre, and the hit must stay outside the ball.
    EXPECT_TRUE(NavMesh::SamplePosition({105, 1, 8.1f}, hit, 3, NavMesh::kAllAreas));
    EXPECT_GT(Vector3::Distance(hit.position, {105, 1, 6}), 1.6f);
    // The ray runs into the wall, whose face at x = -0.5 is moved out by the agent radius to -0.9.
    EXPECT_TRUE(NavMesh::Raycast({-5, 1, -3}, {5, 1, -3}, hit, NavMesh::kAllAreas));
    EXPECT_NEAR(hit.position.x, -0.9f, 0.3f);
    // At x = 95 the ray passes 5 from the pillar's axis and meets nothing, so Raycast returns
    // false.
    EXPECT_FALSE(NavMesh::Raycast({95, 1, 8}, {95, 1, -8}, hit, NavMesh::kAllAreas));
}

TEST_F(NavigationBakeTest, NamesTheSceneWhoseSurfaceNamesAnotherMesh) {
    // The scene is yard.engine but its surface asks for other.navmesh, and the pack refuses the
    // mismatch.
    WriteGame(R"({"nodes": [{"components": [{"type": "NavMeshSurface",
                                             "navMeshData": "other.navmesh"}]}]})");
    EXPECT_THROWS(Pack(game.Path(), out.Path()), "assets/yard.engine");
}

TEST_F(NavigationBakeTest, EachMistakeIsReportedOnceWithoutWhatOnlyFollowsFromIt) {
    WriteGame(R"({"nodes": [
        {"name": "Navigation", "components": [{"type": "NavMeshSurface",
                                               "navMeshData": "yard.navmesh"}]},
        {"name": "Floor", "components": [{"type": "BoxCollider", "size": [20, 1, 20]},
                                         {"type": "Animation", "wrapMode": "Bogus"}]},
        {"name": "Gate", "from": "gate.preset"}]})");
    // A number where a name belongs gives the same message as the unknown name "Bogus".
    // yard.engine uses this preset for its Gate, yet the mistake is listed for the preset alone.
    game.Write("assets/gate.preset", R"({"components": [{"type": "Animation", "wrapMode": 7}]})");
    // Files that refer to each other in a circle are each one's mistake, and not of a file that
    // only refers to one of them.
    game.Write("assets/a.preset", R"({"children": [{"name": "B", "from": "b.preset"}]})");
    game.Write("assets/b.preset", R"({"children": [{"name": "A", "from": "a.preset"}]})");
    game.Write("assets/c.preset", R"({"children": [{"name": "A", "from": "a.preset"}]})");
    try {
        Pack(game.Path(), out.Path());
        FAIL() << "packed";
    } catch (const std::exception& error) {
        // Comparing the whole text, not a part, is what proves that nothing is listed twice and
        // that c.preset is absent. It also fixes the order of the lines, which is by path.
        EXPECT_EQ(std::string(error.what()),
                  "assets/a.preset:1: B: from: \"b.preset\" cannot be loaded: A: from: "
                  "\"a.preset\" cannot be loaded: files may not refer to each other in a circle\n"
                  "assets/b.preset:1: A: from: \"a.preset\" cannot be loaded: B: from: "
                  "\"b.preset\" cannot be loaded: files may not refer to each other in a circle\n"
                  "assets/gate.preset:1: Animation: wrapMode: expected one of Default, Once, "
                  "Loop, PingPong, ClampForever\n"
                  "assets/yard.engine:5: Floor: Animation: wrapMode: expected one of Default, "
                  "Once, Loop, PingPong, ClampForever");
    }
}

}  // namespace
}  // namespace xgame::pack
