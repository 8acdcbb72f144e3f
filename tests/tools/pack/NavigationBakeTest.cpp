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

class NavigationBakeTest : public test::GameTest {
protected:
    void WriteGame(std::string_view scene) const {
        game.Write("default.xcfg", "{}");
        game.Write("game.json", R"({"name": "Yard", "layers": {"Wall": 9}})");
        game.Write("lua/game/main.lua", "return 1");
        game.Write("assets/yard.engine", std::string(scene));
    }

    NavMeshPathStatus PathStatus(Vector3 from, Vector3 to) const {
        NavMeshPath path;
        NavMesh::CalculatePath(from, to, NavMesh::kAllAreas, path);
        return path.GetStatus();
    }

    test::TempFolder game;
    test::TempFolder out;
};

TEST_F(NavigationBakeTest, BakesTheMeshOfASceneFromItsSolidColliders) {
    WriteGame(kScene);
    Pack(game.Path(), out.Path());
    const auto bundle = Bundle::OpenFile(out / "app/A_AssetBundles/yard.engine.asset");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetAssetNames(), std::vector<std::string>{"yard.navmesh"});
    const auto request = bundle->LoadSceneAsync("yard.engine", Scene::LoadMode::Single);
    StepUntil([&] { return request->IsDone(); });
    Step();

    EXPECT_EQ(PathStatus({-5, 1, 0}, {-5, 1, 5}), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(PathStatus({-5, 1, 0}, {5, 1, 0}), NavMeshPathStatus::PathPartial);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 5, 0}, hit, 5, NavMesh::kAllAreas));
    EXPECT_NEAR(hit.position.y, 1, 0.2);
}

TEST_F(NavigationBakeTest, NamesTheSceneWhoseSurfaceNamesAnotherMesh) {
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
