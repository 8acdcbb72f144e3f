/*
 * Checks which navigation tiles are baked again when an off-mesh link changes. The fixture bakes a
 * flat floor, sets a link between two neighbouring tiles and keeps the last seen salt of each
 * tile. A test alters the link, then calls Baked(), which compares the salts and stores the new
 * ones, so a second call starts afresh.
 */
#include <vector>

#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/navigation/baker/NavMeshBaker.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "support/GameTest.h"

namespace engine {
namespace {

constexpr int kTiles = 8;
constexpr float kTileWidth = 3.2f;

/// A floor of 8 by 8 tiles with a link on it. Detour counts each tile's bakes in its salt.
class LinkTilesTest : public test::GameTest {
protected:
    LinkTilesTest() {
        NavMeshBuildSettings settings;
        settings.tileSize = 16;
        NavMeshBaker baker(settings);
        // 8 * 3.2 - 0.5 is 25.1, so the floor ends inside the eighth tile and starts no ninth. The
        // box's top lies at y 0, the height that Middle() returns.
        const float side = kTiles * kTileWidth - 0.5f;
        baker.AddBox(Matrix4::Translate({side / 2, -0.5f, side / 2}), {side, 1, side}, 0);
        data = baker.Bake("Floor");
        NavMeshWorld::Get().Add(data);
        // Takes in the salts of the first bake, so that a test's first call reports the link
        // alone.
        Baked();
        link = &SceneNode::Create("Gate")->AddComponent<OffMeshLink>();
        link->SetStartTransform(MakeEnd(1, 1));
        link->SetEndTransform(MakeEnd(2, 1));
    }

    static Transform* MakeEnd(int x, int z) {
        Transform& end = SceneNode::Create("End")->GetTransform();
        end.SetPosition(Middle(x, z));
        return &end;
    }

    static Vector3 Middle(int x, int z) {
        return {(static_cast<float>(x) + 0.5f) * kTileWidth, 0,
                (static_cast<float>(z) + 0.5f) * kTileWidth};
    }

    void Place(Transform* end, int x, int z) {
        end->SetPosition(Middle(x, z));
        link->UpdatePositions();
    }

    const dtMeshTile& TileAt(int x, int z) const {
        // Detour returns null where no tile exists, so x and z must name a tile of the floor.
        return *NavMeshWorld::Get().GetDetourMesh(*data)->getTileAt(x, z, 0);
    }

    /// The tiles baked since the last call, as x + 8 z.
    std::vector<int> Baked() {
        std::vector<int> baked;
        for (int i = 0; i < kTiles * kTiles; ++i) {
            const unsigned salt = TileAt(i % kTiles, i / kTiles).salt;
            if (salt != m_Salts[i]) baked.push_back(i);
            m_Salts[i] = salt;
        }
        return baked;
    }

    Ref<NavMeshData> data;
    OffMeshLink* link = nullptr;

private:
    std::vector<unsigned> m_Salts = std::vector<unsigned>(kTiles * kTiles, 1);
};

TEST_F(LinkTilesTest, AChangedLinkBakesAnewOnlyTheTilesThatItsEndsTouch) {
    EXPECT_EQ(Baked(), (std::vector<int>{1 + 8, 2 + 8}));
    // Detour stores a connection in the tile where it starts, so the end's tile does not count it.
    EXPECT_EQ(TileAt(1, 1).header->offMeshConCount, 1);

    Place(link->GetEndTransform(), 6, 6);
    // The end went from tile (2, 1) to (6, 6). Both are expected, and so is the start's tile,
    // which holds the connection.
    EXPECT_EQ(Baked(), (std::vector<int>{1 + 8, 2 + 8, 6 + 48}));
    link->UpdatePositions();
    link->SetBiDirectional(true);
    EXPECT_EQ(Baked(), std::vector<int>{});

    Place(link->GetStartTransform(), 5, 6);
    EXPECT_EQ(Baked(), (std::vector<int>{1 + 8, 5 + 48, 6 + 48}));
    EXPECT_EQ(TileAt(1, 1).header->offMeshConCount, 0);
    EXPECT_EQ(TileAt(5, 6).header->offMeshConCount, 1);
    link->SetEnabled(false);
    EXPECT_EQ(Baked(), (std::vector<int>{5 + 48, 6 + 48}));
    EXPECT_EQ(TileAt(5, 6).header->offMeshConCount, 0);
}

}  // namespace
}  // namespace engine
