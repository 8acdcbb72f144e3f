/*
 * Compares moving an off-mesh link in the engine's navigation world with rebaking the touched
 * tiles directly through Detour. One static field holds the baked floor, the link, the transforms
 * of its ends and a second Detour mesh that only the baseline changes. Each side keeps its own
 * note of where the link stands and flips it on every call, so successive calls within a run keep
 * moving it.
 */
#include <algorithm>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include "engine/math/Random.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/navigation/baker/NavMeshBaker.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "support/Compare.h"

namespace {

using namespace engine;

/// A link moved from one place to another costs the bakes of the four tiles that its ends touch.
constexpr double kLimit = 1.2;
constexpr int kLinkTiles = 8;
// In world units. The tile numbers in kLinkEnds hold only while this is the width of a baked tile.
constexpr float kLinkTileWidth = 6.4f;
constexpr int kPillars = 200;
/// Out of the way of the other navigation benchmarks' mesh.
constexpr float kFarAway = 1000;
/// The tiles of a link's ends in the two places that it moves between.
constexpr std::pair<int, int> kLinkEnds[2][2] = {{{1, 1}, {2, 1}}, {{5, 5}, {6, 5}}};

/// Detour's own bake of a tile, as the world makes it, with the link whose two ends `link` points
/// to, when there is one.
void BakeTile(dtNavMesh& mesh, const NavMeshData& data, const NavMeshData::Tile& tile,
              const Vector3* link = nullptr) {
    const NavMeshBuildSettings& settings = data.GetSettings();
    // Each polygon gets a flag, since Detour's default filter passes no polygon whose flags are
    // all zero.
    std::vector<std::uint16_t> flags(tile.areas.size(), 1);
    // Zeroed, so without a link the connection count stays 0 and its pointers null.
    dtNavMeshCreateParams create{};
    // These locals stand outside the branch because the parameters hold their addresses until
    // dtCreateNavMeshData reads them.
    const float radius = 2 * settings.agentRadius;
    const std::uint16_t linkFlags = 1;
    const std::uint8_t linkArea = 0;
    const std::uint8_t direction = DT_OFFMESH_CON_BIDIR;
    const unsigned id = 0;
    if (link) {
        // Detour reads six floats from here, start then end, so `link` must point to two adjacent
        // vectors.
        create.offMeshConVerts = &link->x;
        create.offMeshConRad = &radius;
        create.offMeshConFlags = &linkFlags;
        create.offMeshConAreas = &linkArea;
        create.offMeshConDir = &direction;
        create.offMeshConUserID = &id;
        create.offMeshConCount = 1;
    }
    create.verts = tile.vertices.data();
    create.vertCount = static_cast<int>(tile.vertices.size() / 3);
    create.polys = tile.polygons.data();
    create.polyAreas = tile.areas.data();
    create.polyFlags = flags.data();
    create.polyCount = tile.PolygonCount();
    create.nvp = NavMeshData::kVerticesPerPolygon;
    create.detailMeshes = tile.detailMeshes.data();
    create.detailVerts = tile.detailVertices.data();
    create.detailVertsCount = static_cast<int>(tile.detailVertices.size() / 3);
    create.detailTris = tile.detailTriangles.data();
    // A detail triangle takes four bytes, three corner indices and its edge flags, so 40 bytes are
    // 10 triangles.
    create.detailTriCount = static_cast<int>(tile.detailTriangles.size() / 4);
    create.walkableHeight = settings.agentHeight;
    create.walkableRadius = settings.agentRadius;
    create.walkableClimb = settings.agentClimb;
    create.tileX = tile.x;
    create.tileY = tile.z;
    std::copy_n(&tile.min.x, 3, create.bmin);
    std::copy_n(&tile.max.x, 3, create.bmax);
    create.cs = settings.cellSize;
    create.ch = settings.cellHeight;
    create.buildBvTree = true;
    unsigned char* bytes = nullptr;
    int size = 0;
    // The old tile has to go first, as Detour refuses a second one at the same place and layer. On
    // the field's first bake there is none, and the reference is 0.
    if (const dtTileRef old = mesh.getTileRefAt(tile.x, tile.z, 0)) {
        mesh.removeTile(old, nullptr, nullptr);
    }
    if (dtCreateNavMeshData(&create, &bytes, &size)) {
        // With this flag the mesh owns the bytes and frees them when the tile is removed.
        mesh.addTile(bytes, size, DT_TILE_FREE_DATA, 0, nullptr);
    }
}

// The tile must exist, since the search result is dereferenced directly; LinkChange checks the
// tile count before it gets here.
const NavMeshData::Tile& TileOf(const NavMeshData& data, int x, int z) {
    return *std::ranges::find_if(
        data.GetTiles(), [&](const NavMeshData::Tile& tile) { return tile.x == x && tile.z == z; });
}

/// A floor of 8 by 8 tiles strewn with pillars, a link on it, and a Detour mesh of its own.
struct LinkField {
    LinkField() {
        RegisterNavigationTypes(TypeRegistry::Get());
        NavMeshBuildSettings settings;
        settings.tileSize = 32;
        NavMeshBaker baker(settings);
        // 8 * 6.4 - 0.5 = 50.7, just short of the 51.2 that eight tiles span, so the floor ends
        // inside the last tile and does not reach a ninth.
        const float side = kLinkTiles * kLinkTileWidth - 0.5f;
        const Vector3 corner = {kFarAway, 0, 0};
        baker.AddBox(Matrix4::Translate(corner + Vector3(side / 2, -0.5f, side / 2)),
                     {side, 1, side}, 0);
        // A fixed seed, so the pillars stand in the same spots in every run.
        Random::Seed(12);
        for (int i = 0; i < kPillars; ++i) {
            const Vector3 spot = {Random::Range(1.0f, side - 1), 0, Random::Range(1.0f, side - 1)};
            baker.AddBox(Matrix4::Translate(corner + spot), {0.6f, 3, 0.6f}, 0);
        }
        data = baker.Bake("Links");
        NavMeshWorld::Get().Add(data);
        // Puts an end at the middle of its tile: tile (1, 1) gives 1.5 * 6.4 = 9.6, so x is 1009.6
        // and z is 9.6.
        const auto end = [&](std::pair<int, int> tile) {
            Transform& transform = SceneNode::Create("End")->GetTransform();
            transform.SetPosition(
                corner + Vector3((static_cast<float>(tile.first) + 0.5f) * kLinkTileWidth, 0,
                                 (static_cast<float>(tile.second) + 0.5f) * kLinkTileWidth));
            return &transform;
        };
        for (int place = 0; place < 2; ++place) {
            for (int side = 0; side < 2; ++side) ends[place][side] = end(kLinkEnds[place][side]);
        }
        link = &SceneNode::Create("Gate")->AddComponent<OffMeshLink>();
        link->SetStartTransform(ends[0][0]);
        link->SetEndTransform(ends[0][1]);

        const dtNavMesh* world = NavMeshWorld::Get().GetDetourMesh(*data);
        mesh = dtAllocNavMesh();
        // The world's own parameters give both meshes the same origin and tile size, so a tile's x
        // and z mean the same place in each.
        mesh->init(world->getParams());
        for (const NavMeshData::Tile& tile : data->GetTiles()) BakeTile(*mesh, *data, tile);
    }

    Ref<NavMeshData> data;
    Transform* ends[2][2] = {};
    OffMeshLink* link = nullptr;
    dtNavMesh* mesh = nullptr;
};

void LinkChange(benchmark::State& state) {
    // Built on the first call and kept, as the library may call this function several times while
    // it settles on an iteration count.
    static LinkField field;
    if (field.data->GetTiles().size() != kLinkTiles * kLinkTiles) {
        return state.SkipWithError("the floor is not of 64 tiles");
    }
    int place = 0;
    const auto subject = [&] {
        place = 1 - place;
        field.link->SetStartTransform(field.ends[place][0]);
        field.link->SetEndTransform(field.ends[place][1]);
        // Asking for the mesh is part of the timed work, so whatever the world puts off until then
        // is counted too.
        benchmark::DoNotOptimize(NavMeshWorld::Get().GetDetourMesh(*field.data));
    };
    int baselinePlace = 0;
    const auto baseline = [&] {
        baselinePlace = 1 - baselinePlace;
        const Vector3 link[2] = {field.ends[baselinePlace][0]->GetPosition(),
                                 field.ends[baselinePlace][1]->GetPosition()};
        // Rebakes the place left as well as the place reached. When the link goes to place 1,
        // tiles (1, 1) and (2, 1) are baked without it and (5, 5) and (6, 5) with it. Detour
        // stores a connection only in the tile where it starts, so (6, 5) is given the link but
        // keeps none.
        for (int each = 0; each < 2; ++each) {
            for (const auto& [x, z] : kLinkEnds[each]) {
                BakeTile(*field.mesh, *field.data, TileOf(*field.data, x, z),
                         each == baselinePlace ? link : nullptr);
            }
        }
    };
    bench::Compare(state, kLimit, subject, baseline);
}

BENCHMARK(LinkChange)->Name("Navigation/LinkChange");

}  // namespace
