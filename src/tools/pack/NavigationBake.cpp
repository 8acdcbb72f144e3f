/*
 * Bakes a scene's navigation mesh during packing, by loading the scene and feeding its colliders
 * to a NavMeshBaker. The scene already refers to the mesh that is yet to be made, so
 * BakeNavigation loads it through a BakingStore, which answers that one name with an empty mesh.
 * Colliders that pass IsSolidAndOn and the surface's layer mask go through AddCollider, and the
 * caller gets the baked bytes under the name from NavMeshFileOf.
 */
#include "tools/pack/NavigationBake.h"

#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/base/Text.h"
#include "engine/content/AssetLibrary.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/baker/NavMeshBaker.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Colliders.h"
#include "engine/world/SceneNode.h"

namespace xgame::pack {
namespace {

using namespace engine;

constexpr std::string_view kSurfaceType = "NavMeshSurface";

/// The sources, and a stand-in for the mesh that is being baked, which the scene refers to.
class BakingStore final : public FileStore {
public:
    BakingStore(std::shared_ptr<const FileStore> sources, std::string name, std::string bytes)
        : m_Sources(std::move(sources)), m_Name(std::move(name)), m_Bytes(std::move(bytes)) {}

    bool Contains(std::string_view name) const override {
        return name == m_Name || m_Sources->Contains(name);
    }
    std::string Read(std::string_view name) const override {
        return name == m_Name ? m_Bytes : m_Sources->Read(name);
    }

private:
    std::shared_ptr<const FileStore> m_Sources;
    std::string m_Name;
    std::string m_Bytes;
};

bool IsSolidAndOn(const Collider& collider) {
    // Walks up through the parents, because each node is asked only for its own flag, and one
    // inactive parent is enough to rule the collider out.
    for (const Transform* node = &collider.GetTransform(); node; node = node->GetParent()) {
        if (!node->GetNode().IsActiveSelf()) return false;
    }
    return collider.IsEnabled() && !collider.IsTrigger() &&
           !dynamic_cast<const CharacterController*>(&collider);
}

void AddCollider(NavMeshBaker& baker, const Collider& collider, int area) {
    const Matrix4& placement = collider.GetTransform().GetLocalToWorld();
    const ColliderShape shape = collider.GetShape();
    // The centre is in the collider's own space, so it is applied before the placement: on a node
    // at (10, 0, 0) with scale 2, a centre of (0, 1, 0) lands at (10, 2, 0).
    const Matrix4 centred = placement * Matrix4::Translate(shape.center);
    switch (shape.kind) {
        case ColliderShape::Kind::Box: return baker.AddBox(centred, shape.size, area);
        case ColliderShape::Kind::Sphere: return baker.AddSphere(centred, shape.radius, area);
        case ColliderShape::Kind::Capsule:
            return baker.AddCapsule(centred, shape.radius, shape.height, shape.direction, area);
        case ColliderShape::Kind::Mesh: {
            std::vector<Vector3> vertices;
            for (const Vector3& vertex : shape.vertices) {
                // Mesh vertices are brought into world space here, by the placement alone and
                // without the shape's centre.
                vertices.push_back(placement.TransformPoint(vertex));
            }
            return baker.Add(vertices, {shape.triangles.begin(), shape.triangles.end()}, area);
        }
    }
}

}  // namespace

std::string NavMeshFileOf(const std::string& sceneFile) {
    return std::string(StemOf(sceneFile)) + ".navmesh";
}

std::optional<MadeFile> BakeNavigation(std::shared_ptr<const FileStore> sources,
                                       const std::string& sceneFile) {
    // Spares loading a scene whose text lacks the word. A match may be a mere node name, so the
    // component itself is looked for after the load.
    if (!Contains(sources->Read(sceneFile), kSurfaceType)) return std::nullopt;
    const std::string meshFile = NavMeshFileOf(sceneFile);
    if (sources->Contains(meshFile)) {
        // SourceStore::AddMade keeps an existing entry, so a source file of this name would win
        // over the baked mesh.
        throw std::runtime_error(Format("{0} is baked by the packer: remove it", meshFile));
    }
    const std::string sceneName(StemOf(sceneFile));
    const std::string standIn = NavMeshData(sceneName, {}, {}, {}).Write();
    AssetLibrary library(std::make_shared<BakingStore>(sources, meshFile, standIn));
    const Ref<SceneNode> scene = library.Load(sceneFile, TypeOf<SceneNode>()).As<SceneNode>();
    const auto* surface = scene ? scene->GetComponentInChildren<NavMeshSurface>(true) : nullptr;
    if (!surface) return std::nullopt;
    if (!surface->GetData() || surface->GetData()->GetName() != sceneName) {
        throw std::runtime_error(Format("{0}: navMeshData must be \"{1}\", which the packer bakes",
                                        kSurfaceType, meshFile));
    }
    NavMeshBaker baker(surface->GetSettings());
    for (const Collider* collider : scene->GetComponentsInChildren<Collider>(true)) {
        const int layer = collider->GetNode().GetLayer();
        // The shift comes before the "&": a mask of 9 takes layer 3, as 9 >> 3 is 1, and skips
        // layer 1, as 9 >> 1 is 4, whose lowest bit is 0.
        if (!IsSolidAndOn(*collider) || !(surface->GetLayerMask() >> layer & 1)) continue;
        AddCollider(baker, *collider, surface->GetAreaOfLayer(layer));
    }
    MadeFile made{meshFile, baker.Bake(sceneName)->Write()};
    library.Unload(true);
    return made;
}

}  // namespace xgame::pack
