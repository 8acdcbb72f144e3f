/*
 * Builds image meshes without drawing them and checks their quads, texture coordinates and covered
 * points. Slicing and tiling are compared quad by quad, while fills, whose shapes vary, are probed
 * at eight points.
 */
#include <gmock/gmock.h>

#include "engine/canvas/geometry/ImageFill.h"
#include "engine/canvas/geometry/ImageGeometry.h"
#include "engine/canvas/geometry/VertexBuilder.h"

namespace engine {
namespace {

const ImageGeometry kPlain{.rect = {0, 0, 100, 60}};
// The border reads left, bottom, right, top, which leaves a centre of 60 by 40.
const ImageGeometry kFramed{
    .rect = {0, 0, 100, 60}, .innerUv = {0.25f, 0.25f, 0.5f, 0.5f}, .border = {10, 5, 30, 15}};

// Each quad owns four vertices in a row, and corners 0 and 2 lie opposite each other.
Rect GetQuad(const VertexBuilder& mesh, int quad) {
    const auto corners = mesh.GetVertices().subspan(4 * quad);
    return Rect::FromMinMax(corners[0].position.XY(), corners[2].position.XY());
}

/// Positive on the right of the edge, which is the inside of a clockwise triangle.
float Side(Vector3 from, Vector3 to, Vector2 point) {
    // From (0, 0) up to (0, 10), the point (5, 5) gives 10 * 5 - 0 = 50, so it lies to the right.
    return (to.y - from.y) * (point.x - from.x) - (to.x - from.x) * (point.y - from.y);
}

bool Covers(const VertexBuilder& mesh, Vector2 point) {
    const std::vector<Vertex> stream = mesh.GetTriangleStream();
    for (size_t i = 0; i < stream.size(); i += 3) {
        const Vector3 a = stream[i].position, b = stream[i + 1].position,
                      c = stream[i + 2].position;
        // The test is strict: a point on an edge, a triangle without area or one wound the other
        // way does not count as covered.
        if (std::min({Side(a, b, point), Side(b, c, point), Side(c, a, point)}) > 0) return true;
    }
    return false;
}

TEST(ImageGeometry, SlicesColumnByColumn) {
    VertexBuilder mesh;
    kFramed.AddSliced(mesh);
    ASSERT_EQ(mesh.GetVertexCount(), 36);
    // Quads go up each column before the next, so quad 1 is the middle of the left column. Vertex
    // 17 below is corner 1 of quad 4, the centre.
    EXPECT_EQ(GetQuad(mesh, 1), Rect(0, 5, 10, 40));
    EXPECT_EQ(GetQuad(mesh, 8), Rect(70, 45, 30, 15));
    EXPECT_EQ(mesh.GetVertices()[17].position, Vector3(10, 45, 0));
    EXPECT_EQ(mesh.GetVertices()[17].uv, Vector2(0.25f, 0.75f));

    ImageGeometry narrow = kFramed;
    // Borders of 10 and 30 do not fit into 20, so both are halved to 5 and 15. Leaving out the
    // centre drops one quad, though the middle column has no width left.
    narrow.rect.width = 20;
    narrow.fillCenter = false;
    mesh.Clear();
    narrow.AddSliced(mesh);
    ASSERT_EQ(mesh.GetVertexCount(), 32);
    EXPECT_EQ(GetQuad(mesh, 7), Rect(5, 45, 15, 15));
}

TEST(ImageGeometry, CutsTheLastTilesAndOverlapsOnRequest) {
    VertexBuilder mesh;
    EXPECT_TRUE(kPlain.AddTiled(mesh, {40, 30}, {4, 2}));
    ASSERT_EQ(mesh.GetVertexCount(), 4 * 6);
    // The third tile would start at 80 and moves back 2 * 4 to 72, cut to 20 wide. The lower row
    // rises by 2 while the upper one stays at 30. Half a tile is shown, so its texture ends at u =
    // 0.5.
    EXPECT_EQ(GetQuad(mesh, 2), Rect(72, 2, 20, 30));
    EXPECT_EQ(GetQuad(mesh, 3), Rect(0, 30, 40, 30));
    EXPECT_EQ(mesh.GetVertices()[10].uv, Vector2(0.5f, 1));

    mesh.Clear();
    kFramed.AddTiled(mesh, {20, 20});
    // The centre takes 3 by 2 tiles, and the border adds a column on each side and a row above and
    // below.
    EXPECT_EQ(mesh.GetVertexCount(), 4 * (3 + 2) * (2 + 2));
}

TEST(ImageGeometry, BoundsTheNumberOfTiles) {
    // The first size would need 600 by 400 tiles in the centre alone; the second gives counts far
    // beyond what an int holds.
    for (const float tile : {0.1f, 1e-30f}) {
        VertexBuilder mesh;
        EXPECT_FALSE(kFramed.AddTiled(mesh, {tile, tile}));
        EXPECT_LE(mesh.GetVertexCount(), ImageGeometry::kMaxTiledVertices);
        EXPECT_GT(mesh.GetVertexCount(), ImageGeometry::kMaxTiledVertices / 2);
    }
}

TEST(ImageFill, CoversWhatItHasSwept) {
    // Probes clockwise from the top, two in each quarter.
    const Vector2 probes[] = {{60, 57}, {95, 36}, {95, 24}, {60, 3},
                              {40, 3},  {5, 24},  {5, 36},  {40, 57}};
    // Each fill gives its method, origin, direction and amount. A full turn from origin 2, the
    // top, at 0.375 sweeps 135 degrees, which passes the first three probes and stops short of the
    // fourth. An origin out of range still fills, and an amount that is not a number covers
    // nothing.
    const std::pair<ImageFill, const char*> cases[] = {
        {{FillMethod::Horizontal, 0, true, 0.45f}, "....####"},
        {{FillMethod::Horizontal, 1, true, 0.1f}, ".##....."},
        {{FillMethod::Vertical, 1, true, 0.1f}, "#......#"},
        {{FillMethod::Radial360, 2, true, 0.375f}, "###....."},
        {{FillMethod::Radial360, 2, false, 0.125f}, ".......#"},
        {{FillMethod::Radial360, 1, true, 0.75f}, "..######"},
        {{FillMethod::Radial360, 0, true, 0.5f}, "....####"},
        {{FillMethod::Radial180, 0, true, 0.5f}, "....####"},
        {{FillMethod::Radial180, 1, false, 0.5f}, "..####.."},
        {{FillMethod::Radial90, 0, true, 0.5f}, "#....###"},
        {{FillMethod::Radial90, 2, true, 0.5f}, ".####..."},
        {{FillMethod::Radial360, -7, true, 1}, "########"},
        {{FillMethod::Radial360, 0, true, NAN}, "........"},
    };
    for (const auto& [fill, expected] : cases) {
        VertexBuilder mesh;
        fill.AddQuads(mesh, kPlain);
        std::string covered;
        for (const Vector2 probe : probes) covered += Covers(mesh, probe) ? '#' : '.';
        EXPECT_EQ(covered, expected) << static_cast<int>(fill.method) << " from " << fill.origin;
    }
}

}  // namespace
}  // namespace engine
