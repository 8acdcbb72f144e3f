/*
 * Tests that baked navigation data survives writing and reading, and that damaged data is either
 * refused with a runtime_error or can be searched without harm. BakedBytes() supplies the good
 * bytes, the tests cut or alter them, and Search() runs queries on what Read() still accepts.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/navigation/baker/NavMeshBaker.h"
#include "support/GameTest.h"

namespace engine {
namespace {

class NavMeshDataTest : public test::GameTest {
protected:
    // The floor's top is at y 0.5, the height of the searches. The second box stands in the
    // middle, across the straight line from (-3, -3) to (3, 3), so a path has to go around it.
    static std::string BakedBytes() {
        NavMeshBaker baker({});
        baker.AddBox(Matrix4::Identity(), {8, 1, 8}, 0);
        baker.AddBox(Matrix4::Translate({0, 1, 0}), {1, 2, 1}, 0);
        return baker.Bake("Yard")->Write();
    }

    /// Searches whatever the data holds, as a game would.
    static void Search(const Ref<NavMeshData>& data) {
        NavMeshWorld::Get().Add(data);
        NavMeshPath path;
        NavMesh::CalculatePath({-3, 0.5f, -3}, {3, 0.5f, 3}, NavMesh::kAllAreas, path);
        NavMeshHit hit;
        NavMesh::Raycast({-3, 0.5f, 0}, {3, 0.5f, 0}, hit, NavMesh::kAllAreas);
        // Takes the mesh out again, so that the next one is searched without it.
        NavMeshWorld::Get().Remove(*data);
    }
};

TEST_F(NavMeshDataTest, ReadsWhatItWrote) {
    const std::string bytes = BakedBytes();
    const Ref<NavMeshData> data = NavMeshData::Read(bytes);
    EXPECT_EQ(data->GetSceneName(), "Yard");
    EXPECT_EQ(data->Write(), bytes);
    NavMeshWorld::Get().Add(data);
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({-3, 0.5f, -3}, {3, 0.5f, 3}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.GetStatus(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavMeshDataTest, RefusesCutOrForeignBytesAndSurvivesDamagedOnes) {
    const std::string bytes = BakedBytes();
    for (std::size_t length = 0; length < bytes.size(); length += 7) {
        EXPECT_THROW(NavMeshData::Read(bytes.substr(0, length)), std::runtime_error) << length;
    }
    EXPECT_THROW(NavMeshData::Read("PNG and more"), std::runtime_error);
    int accepted = 0;
    for (std::size_t position = 0; position < bytes.size(); ++position) {
        // The lowest bit, the highest bit and all bits in turn: a byte of 0x00 becomes 0x01, 0x80
        // and 0xff.
        for (const unsigned char flip : {0x01, 0x80, 0xff}) {
            std::string damaged = bytes;
            damaged[position] = static_cast<char>(damaged[position] ^ flip);
            try {
                // Counts only if both reading and searching return. A runtime_error is as good an
                // outcome, but any other exception fails the test.
                Search(NavMeshData::Read(damaged));
                ++accepted;
            } catch (const std::runtime_error&) {
            }
        }
    }
    // Most bytes are coordinates and heights, whose damage only moves the mesh.
    EXPECT_GT(accepted, 0);
}

TEST_F(NavMeshDataTest, RefusesDamagedDetailMeshesBeforeDetourSeesThem) {
    using Damage = void (*)(NavMeshData::Tile&);
    const std::pair<const char*, Damage> damages[] = {
        {"no detail triangles", [](NavMeshData::Tile& tile) { tile.detailMeshes[3] = 0; }},
        {"a third corner on the first",
         [](NavMeshData::Tile& tile) {
             for (std::uint32_t i = 0; i < tile.detailMeshes[3]; ++i) {
                 // Entry 2 is the mesh's first triangle and entry 3 their number. A triangle takes
                 // four bytes, the first three being its corners, so triangle 2 of a mesh that
                 // starts at 5 begins at byte 28.
                 std::uint8_t* corners = &tile.detailTriangles[(tile.detailMeshes[2] + i) * 4];
                 corners[2] = corners[0];
             }
         }},
        {"a triangle of one corner",
         [](NavMeshData::Tile& tile) {
             std::fill_n(tile.detailTriangles.begin() + tile.detailMeshes[2] * 4, 3, 1);
         }},
        {"a detail y that is not a number",
         [](NavMeshData::Tile& tile) { tile.detailVertices[1] = std::nanf(""); }},
        {"a detail z that is not a number",
         [](NavMeshData::Tile& tile) { tile.detailVertices[2] = std::nanf(""); }},
    };
    const Ref<NavMeshData> good = NavMeshData::Read(BakedBytes());
    for (const auto& [name, damage] : damages) {
        // A copy for each case, so that one damage doesn't carry over to the next.
        std::vector<NavMeshData::Tile> tiles = good->GetTiles();
        damage(tiles.front());
        const NavMeshData damaged(good->GetSceneName(), good->GetSettings(), good->GetOrigin(),
                                  tiles);
        // Writing the damaged tiles anew gives bytes that are whole in form, so the refusal must
        // come from their content.
        EXPECT_THROW(Search(NavMeshData::Read(damaged.Write())), std::runtime_error) << name;
    }
}

}  // namespace
}  // namespace engine
