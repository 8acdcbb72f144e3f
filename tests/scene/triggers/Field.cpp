/*
 * Puts boxes into the scene as colliders and bakes a navigation mesh from the walkable ones. Build
 * can be called several times, for example once for each layer; the walkable boxes gather in one
 * list, which Bake reads in full.
 */
#include "Field.h"

#include "engine/navigation/baker/NavMeshBaker.h"
#include "engine/physics/Colliders.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Scene.h"
#include "engine/world/SceneNode.h"

namespace test {
namespace {

// Nothing here empties the list, so it keeps the boxes of earlier Build calls for the life of the
// process.
std::vector<engine::Bounds>& Walkable() {
    static std::vector<engine::Bounds> s_Boxes;
    return s_Boxes;
}

}  // namespace

void Field::Describe(engine::TypeBuilder<Field>& type) {
    type.Function<&Field::Build>("Build(boxes, layer, walkable)").Function<&Field::Bake>("Bake");
}

void Field::Build(const std::vector<engine::Bounds>& boxes, int layer, bool walkable) {
    for (const engine::Bounds& box : boxes) {
        engine::SceneNode& node = *engine::SceneNode::Create("Box");
        node.SetLayer(layer);
        node.GetTransform().SetPosition(box.center);
        node.AddComponent<engine::BoxCollider>().SetSize(box.Size());
        if (walkable) Walkable().push_back(box);
    }
}

engine::Ref<engine::NavMeshData> Field::Bake() {
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = 0.4f;
    settings.tileSize = 32;
    engine::NavMeshBaker baker(settings);
    for (const engine::Bounds& box : Walkable()) {
        // Uses the same centre and size as the box's collider, so that the mesh and the physics
        // agree.
        baker.AddBox(engine::Matrix4::Translate(box.center), box.Size(), 0);
    }
    // The mesh is baked under the name of the scene that is active now, so that scene has to be
    // the intended one.
    return baker.Bake(engine::Scene::GetActive().GetName());
}

}  // namespace test
