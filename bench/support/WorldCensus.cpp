/*
 * Counts the active nodes of the world and removes the roots that a benchmark adds. Both look at
 * the kept scene as well as the loaded ones. NewRoots lists the roots when it is made and again
 * when it ends; a root found only in the second list is destroyed unless its name is kept.
 */
#include "support/WorldCensus.h"

#include <algorithm>
#include <utility>

#include "engine/world/Scene.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "engine/world/World.h"

namespace bench {
namespace {

int CountActive(const engine::Transform& transform) {
    // Nothing below an inactive node is active in the hierarchy, so the whole branch is skipped.
    if (!transform.GetNode().IsActiveInHierarchy()) return 0;
    int count = 1;
    for (int i = 0; i < transform.GetChildCount(); ++i) count += CountActive(transform.GetChild(i));
    return count;
}

std::vector<engine::Ref<engine::SceneNode>> ListRoots() {
    std::vector<engine::Ref<engine::SceneNode>> roots = engine::Scene::GetKept().GetRootNodes();
    for (const auto& scene : engine::Scene::GetLoaded()) {
        for (const auto& root : scene->GetRootNodes()) roots.push_back(root);
    }
    return roots;
}

int CountActive(const engine::Scene& scene) {
    int count = 0;
    for (const auto& root : scene.GetRootNodes()) {
        if (root) count += CountActive(root->GetTransform());
    }
    return count;
}

}  // namespace

NewRoots::NewRoots(std::vector<std::string> kept)
    : m_Before(ListRoots()), m_Kept(std::move(kept)) {}

NewRoots::~NewRoots() {
    // ListRoots returns a vector of its own, so destroying roots does not disturb the loop.
    for (const auto& root : ListRoots()) {
        if (!root || std::ranges::find(m_Before, root) != m_Before.end() ||
            std::ranges::find(m_Kept, root->GetName()) != m_Kept.end()) {
            continue;
        }
        root->SetActive(false);
        engine::Destroy(root);
    }
    engine::World::Step(1.0f / 30);
}

int CountActiveNodes() {
    int count = CountActive(engine::Scene::GetKept());
    for (const auto& scene : engine::Scene::GetLoaded()) count += CountActive(*scene);
    return count;
}

}  // namespace bench
