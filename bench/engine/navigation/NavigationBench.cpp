/*
 * Compares the engine's path search with the same walks made by bare Detour queries on the same
 * mesh. A static field bakes the floor and picks the walks once, and both sides go through all of
 * them per call. Before the comparison, a repeated pass of the engine's side must allocate
 * nothing.
 */
#include <DetourNavMeshQuery.h>

#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/navigation/baker/NavMeshBaker.h"
#include "engine/script/TypeRegistry.h"
#include "support/Allocations.h"
#include "support/Compare.h"

namespace {

using namespace engine;

constexpr double kLimit = 1.2;
constexpr int kPaths = 50;
constexpr float kSide = 60;
constexpr int kPillars = 120;

/// A floor of pillars to walk round, and walks between random places on it.
struct Field {
    Field() {
        RegisterNavigationTypes(TypeRegistry::Get());
        NavMeshBuildSettings settings;
        settings.tileSize = 64;
        NavMeshBaker baker(settings);
        baker.AddBox(Matrix4::Translate({0, -0.5f, 0}), {kSide, 1, kSide}, 0);
        Random::Seed(11);
        const auto spot = [] {
            // Stays 2 units inside the edge, so each coordinate lies between -28 and 28.
            return Vector3(Random::Range(-kSide / 2 + 2, kSide / 2 - 2), 0,
                           Random::Range(-kSide / 2 + 2, kSide / 2 - 2));
        };
        for (int i = 0; i < kPillars; ++i) baker.AddBox(Matrix4::Translate(spot()), {1, 3, 1}, 0);
        data = baker.Bake("Bench");
        NavMeshWorld::Get().Add(data);
        // Drawn from the same seeded sequence after the pillars, so another pillar count changes
        // the walks too.
        for (int i = 0; i < kPaths; ++i) walks.emplace_back(spot(), spot());
    }

    Ref<NavMeshData> data;
    std::vector<std::pair<Vector3, Vector3>> walks;
};

// The unnamed int only takes the 0 that BENCHMARK_CAPTURE passes.
void Navigation(benchmark::State& state, int) {
    static Field field;
    const dtNavMesh* mesh = NavMeshWorld::Get().GetDetourMesh(*field.data);
    if (!mesh) return state.SkipWithError("no mesh was baked");
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(mesh, NavMeshWorld::kMaxSearchNodes);
    dtQueryFilter filter;
    std::vector<dtPolyRef> polygons(NavMeshWorld::kMaxPathPolygons);
    // Three floats for each corner.
    std::vector<float> corners(3 * NavMeshWorld::kMaxPathPolygons);
    NavMeshPath path;
    int found = 0;
    const auto subject = [&] {
        for (const auto& [from, to] : field.walks) {
            found += NavMesh::CalculatePath(from, to, NavMesh::kAllAreas, path);
        }
    };
    const auto baseline = [&] {
        // Half sizes, so the search reaches 1 unit each way from the point.
        const float extents[3] = {1, 1, 1};
        for (const auto& [from, to] : field.walks) {
            dtPolyRef start = 0, end = 0;
            float startPoint[3], endPoint[3];
            query->findNearestPoly(&from.x, extents, &filter, &start, startPoint);
            query->findNearestPoly(&to.x, extents, &filter, &end, endPoint);
            int count = 0, cornerCount = 0;
            // Where no polygon was near an end, its reference is 0, the search fails with a count
            // of 0, and the walk adds nothing to `found`.
            query->findPath(start, end, startPoint, endPoint, &filter, polygons.data(), &count,
                            NavMeshWorld::kMaxPathPolygons);
            query->findStraightPath(startPoint, endPoint, polygons.data(), count, corners.data(),
                                    nullptr, nullptr, &cornerCount, NavMeshWorld::kMaxPathPolygons);
            found += cornerCount > 0;
        }
    };
    // The first pass lets `path` and the search's buffers grow; only the second is checked for
    // allocations.
    subject();
    const int64_t before = bench::AllocationCount();
    subject();
    if (bench::AllocationCount() != before) return state.SkipWithError("a path allocated");
    bench::Compare(state, kLimit, subject, baseline, kPaths);
    // Using the total keeps the compiler from dropping the searches as dead work.
    benchmark::DoNotOptimize(found);
    dtFreeNavMeshQuery(query);
}

BENCHMARK_CAPTURE(Navigation, Path, 0);

}  // namespace
