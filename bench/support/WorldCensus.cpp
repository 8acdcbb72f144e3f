#include "support/WorldCensus.h"

#include "engine/world/Scene.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace bench {
namespace {

int CountActive(const engine::Transform& transform) {
    if (!transform.GetNode().IsActiveInHierarchy()) return 0;
    int count = 1;
    for (int i = 0; i < transform.GetChildCount(); ++i) count += CountActive(transform.GetChild(i));
    return count;
}

int CountActive(const engine::Scene& scene) {
    int count = 0;
    for (const auto& root : scene.GetRootNodes()) {
        if (root) count += CountActive(root->GetTransform());
    }
    return count;
}

}  // namespace

int CountActiveNodes() {
    int count = CountActive(engine::Scene::GetKept());
    for (const auto& scene : engine::Scene::GetLoaded()) count += CountActive(*scene);
    return count;
}

}  // namespace bench
