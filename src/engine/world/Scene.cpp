/*
 * Tracks which scenes are loaded and which is active, and moves nodes in and out of them. `Load`
 * fills a new scene from a template and `Unload` empties one. The kept and dormant scenes stay
 * outside the loaded list, so neither loading nor unloading touches their nodes.
 */
#include "engine/world/Scene.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace engine {
namespace {

struct Scenes {
    std::shared_ptr<Scene> kept = std::make_shared<Scene>("Kept");
    std::shared_ptr<Scene> dormant = std::make_shared<Scene>("Dormant");
    std::shared_ptr<Scene> active = std::make_shared<Scene>("Launch");
    // Initialised from `active`, which therefore has to be declared before it.
    std::vector<std::shared_ptr<Scene>> loaded = {active};
    Callback<void(Scene&, Scene::LoadMode)> onLoaded;
};

Scenes& TheScenes() {
    return Immortal<Scenes>();
}

}  // namespace

void Scene::Describe(TypeBuilder<Scene>& type) {
    type.Property<&Scene::GetName>("name")
        .Property<&Scene::IsLoaded>("isLoaded")
        .Method<&Scene::GetRootNodes>("GetRootNodes")
        .Method<&Scene::Unload>("Unload")
        .Property<&Scene::GetLoaded>("loaded")
        .Property<&Scene::GetActive, &Scene::SetActive>("active")
        .Property<&Scene::OnLoaded>("onLoaded");
}

std::vector<Ref<SceneNode>> Scene::GetRootNodes() const {
    std::vector<Ref<SceneNode>> nodes;
    for (const Transform* root : m_Roots) nodes.emplace_back(root->GetNode());
    return nodes;
}

bool Scene::IsLoaded() const {
    return std::ranges::any_of(TheScenes().loaded,
                               [this](auto& each) { return each.get() == this; });
}

std::shared_ptr<Scene> Scene::Load(std::string name, SceneNode& content, LoadMode mode) {
    const auto scene = std::make_shared<Scene>(std::move(name));
    // Listed first, because `SetActive` throws for a scene that is not loaded.
    TheScenes().loaded.push_back(scene);
    if (mode == LoadMode::Single) {
        SetActive(*scene);
        // The list is replaced before anything is destroyed, so destroy steps already see the new
        // scene as the only one loaded. The old list still contains the new scene, hence the test
        // against it below.
        for (const auto& older : std::exchange(TheScenes().loaded, {scene})) {
            // At once, so that the old scene's destroy steps precede the new one's wake steps.
            for (const auto& node : older->GetRootNodes()) {
                // Destroying one root may destroy another or move it to a different scene, so each
                // is checked again just before its turn.
                if (node && older != scene && &node->GetScene() == older.get()) DestroyNow(node);
            }
        }
    }

    // All are in the scene before the first one wakes, so that they can find each other.
    const auto roots = content.GetTransform().GetChildren();
    for (const auto& root : roots) root->Link(nullptr, scene.get());
    // A separate pass, so that no wake step meets a root whose activity is still out of date.
    for (const auto& root : roots) root->GetNode().UpdateActivity();
    for (const auto& root : roots) {
        // The steps of an earlier root may have destroyed this one.
        if (root) root->GetNode().ReconcileComponents();
    }
    Destroy(content);
    OnLoaded().CallEachGuarded(*scene, mode);
    return scene;
}

bool Scene::Unload() {
    Scenes& scenes = TheScenes();
    // Keeping one scene loaded ensures that `front()` below has something to return.
    if (!IsLoaded() || scenes.loaded.size() == 1) return false;
    // The list may hold the last reference, and erasing it would otherwise delete this scene in
    // mid-call.
    const auto self = Share(*this);
    std::erase(scenes.loaded, self);
    // The longest-loaded scene that remains takes over.
    if (scenes.active == self) scenes.active = scenes.loaded.front();
    for (const auto& node : GetRootNodes()) Destroy(node);
    return true;
}

std::vector<std::shared_ptr<Scene>> Scene::GetLoaded() {
    return TheScenes().loaded;
}

Scene& Scene::GetActive() {
    return *TheScenes().active;
}

void Scene::SetActive(Scene& scene) {
    if (!scene.IsLoaded())
        throw std::runtime_error("the scene '" + scene.m_Name + "' is not loaded");
    TheScenes().active = Share(scene);
}

Scene& Scene::GetKept() {
    return *TheScenes().kept;
}

Scene& Scene::GetDormant() {
    return *TheScenes().dormant;
}

Callback<void(Scene&, Scene::LoadMode)>& Scene::OnLoaded() {
    return TheScenes().onLoaded;
}

}  // namespace engine
