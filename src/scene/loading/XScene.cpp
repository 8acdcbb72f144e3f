/*
 * Loads, activates and unloads scenes by asset name, one switch at a time. `LoadScene` starts the
 * `Switch` routine, which waits for running loads, reactivates a registered scene or registers and
 * loads a new one, and for a Single load first unloads the others. A load ends when both the asset
 * loader and the engine's scene event have reported, in either order. `s_XScenes` holds the
 * registered scenes by name, while the static events tell listeners of progress, completion and
 * errors.
 */
#include "scene/loading/XScene.h"

#include <algorithm>
#include <vector>

#include "assets/AssetUtility.h"
#include "core/XLogger.h"
#include "core/fight/FightDelayCall.h"
#include "core/nodes/EngineExtension.h"
#include "core/nodes/XCamera.h"
#include "core/timers/TimerManager.h"
#include "engine/base/Paths.h"
#include "engine/content/Bundle.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/World.h"
#include "engine/world/WorldMarshal.h"
#include "scene/effects/ColorCorrectionRamp.h"
#include "scene/loading/RendererLightmapData.h"
#include "scene/shadows/XProjShadow.h"

namespace xgame {
namespace {

using engine::Ref;
using engine::Scene;
using engine::SceneNode;
using engine::Transform;

constexpr float kEmptyCameraDepth = -99;
/// How long after the end of a stretched load its completion is announced.
constexpr float kFakeTimeCompleteDelay = 0.1f;

}  // namespace

void XScene::Describe(engine::TypeBuilder<XScene>& type) {
    using X = XScene;
    // Made as a shared pointer because the class later shares itself through `engine::Share`. A
    // scene built this way is not entered in `s_XScenes`; `LoadInternalScene` does that.
    type.Factory<[](const std::string& name, LoadMode mode) {
            return std::make_shared<XScene>(name, mode);
        }>("assetName, mode")
        .Field<&X::s_GlobalSceneMatQuality>("GLOBAL_SCENE_MAT_QUALITY")
        .Property<&X::GetXScenes>("xScenes")
        .Field<&X::s_OnProgress>("onProgress")
        .Field<&X::s_OnProgressLoader>("onProgressLoader")
        .Field<&X::s_OnComplete>("onComplete")
        .Field<&X::s_OnError>("onError")
        .Property<[] { return s_ActiveXScene; }>("activeXScene")
        .Property<[] { return s_ActiveLastXScene; }>("activeLastXScene")
        .Field<&X::s_StaticBatchingEnabled>("staticBatchingEnabled")
        .Field<&X::s_LoadSceneFakeTime>("load_scene_fake_time")
        .Function<&X::LoadScene>("LoadScene(assetName, mode)")
        .Function<&X::UnLoadAllScene>("UnLoadAllScene")
        .Function<&X::ContainsScene>("ContainsScene(assetName)")
        .Function<&X::CreateEmptyScene>("CreateEmptyScene")
        .Property<[](const X& self) { return self.m_XSceneRoot; }>("sceneRoot")
        .Property<[](const X& self) { return self.m_XSceneRootTransform; }>("sceneRootTransform")
        .Property<[](const X& self) { return self.m_Scene; }>("scene")
        .Property<[](const X& self) { return self.assetName; }>("assetName")
        .Property<[](const X& self) { return self.isLoading; }>("isLoading")
        .Property<[](const X& self) { return self.isUnload; }>("isUnload")
        .Property<[](const X& self) { return self.loadSceneMode; }>("loadSceneMode")
        .Property<[](const X& self) { return self.mainLight; }>("mainLight")
        .Field<&X::isAddDisabledRoot>("isAddDisabledRoot")
        .Field<&X::lightmapDataIndexOffset>("lightmapDataIndexOffset")
        .Property<[](const X& self) { return self.sceneLoadDone; }>("scene_load_done")
        .Method<&X::Load>("Load")
        .Method<[](const X& self, const engine::TypeInfo* of, const std::string& relative) {
            // Without a type the search is for a `SceneNode`.
            return self.FindObject(of ? of : &engine::TypeOf<SceneNode>(), relative);
        }>("FindObject(type, relative)")
        .Method<&X::UnloadScene>("UnloadScene(remove)");
}

XScene::XScene(std::string assetName, LoadMode mode)
    : assetName(std::move(assetName)), loadSceneMode(mode) {
    ForgetAtShutdown();
}

void XScene::ForgetAtShutdown() {
    static bool s_IsHooked = false;
    // Sets and tests the flag in one step, so repeated calls from the constructor and `LoadScene`
    // add a single handler.
    if (std::exchange(s_IsHooked, true)) return;
    engine::World::On(engine::World::Phase::Shutdown).Add([] {
        // Lets the next use after a shutdown hook itself up again.
        s_IsHooked = false;
        s_XScenes.clear();
        s_ActiveXScene = nullptr;
        s_ActiveLastXScene = nullptr;
        s_OnProgress.Clear();
        s_OnProgressLoader.Clear();
        s_OnComplete.Clear();
        s_OnError.Clear();
    });
}

void XScene::LoadScene(const std::string& assetName, LoadMode mode) {
    ForgetAtShutdown();
    // Only starts the routine; the caller gets control back and learns the outcome from the static
    // events.
    TimerManager::AddCoroutine(Switch(assetName, mode));
}

// Goes through the ordinary Single switch, so it too waits for loads in progress.
void XScene::UnLoadAllScene() {
    LoadScene("", LoadMode::Single);
}

bool XScene::ContainsScene(const std::string& assetName) {
    return s_XScenes.contains(assetName);
}

void XScene::CreateEmptyScene() {
    const auto loaded = Scene::GetLoaded();
    // One empty scene is enough, so a second call while it is loaded does nothing.
    if (std::ranges::any_of(loaded,
                            [](auto& scene) { return scene->GetName() == kEmptySceneName; }))
        return;
    const Ref<SceneNode> content = SceneNode::CreateTemplate(kEmptySceneName);
    const Ref<SceneNode> holder = SceneNode::Create("EmptyCamera", &content->GetTransform());
    holder->AddComponent<engine::Camera>().depth = kEmptyCameraDepth;
    Scene::Load(kEmptySceneName, *content, LoadMode::Additive);
}

// Takes the name by value, since the routine outlives the call and a reference could dangle across
// its waits. It first waits until no registered scene is loading, which keeps two loads from
// overlapping.
engine::Routine XScene::Switch(std::string assetName, LoadMode mode) {
    while (IsAnyLoading()) co_await engine::NextFrame();
    const auto registered = s_XScenes.find(assetName);
    if (registered == s_XScenes.end()) {
        // Gives the engine a scene to keep while the others are unloaded below.
        if (mode == LoadMode::Single) CreateEmptyScene();
    } else {
        // Holds its own share, so handlers called below may change `s_XScenes` without destroying
        // the scene in use.
        const std::shared_ptr<XScene> scene = registered->second;
        scene->ActivedScene();
        // Goes by the mode this scene was first loaded with, not by the `mode` of the present
        // request.
        scene->DisabledOtherScene();
        s_OnComplete();
    }
    if (mode == LoadMode::Single) {
        // Copied because each unload erases its entry from `s_XScenes`, which would break a loop
        // over the map itself. The copy includes the requested scene: with A and B registered, a
        // Single switch to A unloads B, skips A, and `LoadInternalScene` then returns at once.
        std::vector<std::shared_ptr<XScene>> others;
        for (const auto& [name, scene] : s_XScenes) others.push_back(scene);
        for (const auto& scene : others) {
            if (scene->assetName != assetName) co_await scene->UnloadScene(true);
        }
        if (!others.empty()) co_await AssetManagement::AssetUtility::UnloadUnusedAssets(false);
    }
    // An empty name ends the switch here, with nothing new to load.
    if (!assetName.empty()) LoadInternalScene(assetName, mode);
}

bool XScene::IsAnyLoading() {
    return std::ranges::any_of(s_XScenes, [](auto& entry) { return entry.second->isLoading; });
}

void XScene::LoadInternalScene(const std::string& assetName, LoadMode mode) {
    if (ContainsScene(assetName)) return;
    const auto scene = std::make_shared<XScene>(assetName, mode);
    // The count of lightmaps already present serves as the new scene's index: with 3 in place,
    // numbered 0 to 2, the offset is 3. It must be read before the load starts.
    if (mode == LoadMode::Additive)
        scene->lightmapDataIndexOffset = static_cast<int>(engine::Lighting::GetLightmaps().size());
    // Registered before the load starts, which may forget it again at once.
    s_XScenes[assetName] = scene;
    scene->Load();
}

void XScene::Load() {
    sceneLoadDone = false;
    isLoading = true;
    const auto self = engine::Share(*this);
    // Keeps a repeated `Load` from adding a second handler. The subscription comes before the load
    // request, so that the scene event cannot be missed.
    if (!m_IsSubscribed) {
        m_IsSubscribed = true;
        Scene::OnLoaded().Add(self, [self](Scene& scene, LoadMode) { self->OnSceneLoaded(scene); });
    }
    const auto loader = AssetManagement::AssetUtility::LoadScene(assetName, loadSceneMode);
    // Without a loader no callback will come, so the load is undone here. Were `isLoading` left
    // true, `Switch` would wait for this scene forever.
    if (!loader) {
        Forget();
        return;
    }
    m_Loader = loader;
    loader->isPreLoad = false;
    loader->superTime = s_LoadSceneFakeTime;
    // The loader is shared by all who ask for the asset, so these join its other handlers.
    loader->onProgress.Add([self](float progress) { self->OnProgress(progress); });
    loader->onComplete.Add([self](Loader& done) { self->OnAssetLoadComplete(done); });
}

engine::Object* XScene::FindObject(const engine::TypeInfo* type,
                                   const std::string& relative) const {
    // There is no root before the scene is initialised, after it is unloaded, or when it has no
    // node of the expected name.
    if (!m_XSceneRootTransform) return nullptr;
    return EngineExtension::FindComponent(*m_XSceneRootTransform, type, relative);
}

engine::Routine XScene::UnloadScene(bool remove) {
    m_XSceneRoot = nullptr;
    m_XSceneRootTransform = nullptr;
    isUnload = true;
    // If this is the sole loaded scene, the empty one is added first so that one remains.
    if (Scene::GetLoaded().size() == 1) CreateEmptyScene();
    if (s_ActiveLastXScene.get() == this) s_ActiveLastXScene = nullptr;
    // Erasing the entry gives up the map's share of this object, so the caller must hold its own;
    // `Switch` does through its copied list. Without `remove` the scene stays registered.
    if (remove) Unregister();
    if (m_Scene) m_Scene->Unload();
    // The wait gets a weak pointer, so it does not itself keep the scene alive. It ends when the
    // scene is gone or has no root nodes left, and at once for a scene that was never initialised.
    return TimerManager::AddCoroutine(WaitUnloaded(m_Scene));
}

engine::Routine XScene::WaitUnloaded(std::weak_ptr<Scene> scene) {
    // The engine destroys an unloaded scene's nodes at the end of the frame.
    for (auto held = scene.lock(); held && !held->GetRootNodes().empty(); held = scene.lock())
        co_await engine::NextFrame();
}

void XScene::OnProgress(float progress) {
    s_OnProgress(progress);
    // The loader is held weakly, so this second event is skipped once it has gone.
    if (const auto loader = m_Loader.lock()) s_OnProgressLoader(*loader);
}

void XScene::OnAssetLoadComplete(Loader& loader) {
    if (loader.GetError().empty()) {
        AssetManagement::AssetUtility::UnloadAsset(assetName);
        // Must be cleared before `SceneLoadDone`, which returns while it is true.
        isLoading = false;
        SceneLoadDone();
        return;
    }
    // Done before the error event, so a handler that asks for the same scene again finds it
    // neither registered nor loading.
    Forget();
    s_OnError(loader);
    XLogger::ErrorFormat("XScene.OnAssetLoadComplete Error {0}", loader.GetError());
    XLogger::ReportException(
        "场景加载异常", engine::Format("XScene.OnAssetLoadComplete Error {0}", loader.GetError()),
        "XScene::OnAssetLoadComplete");
}

// Undoes what a failed load left behind: the loading flag, the scene event handler and the
// registry entry.
void XScene::Forget() {
    isLoading = false;
    Unsubscribe();
    Unregister();
}

void XScene::Unregister() {
    const auto entry = s_XScenes.find(assetName);
    // The identity check protects another scene registered under the same name.
    if (entry != s_XScenes.end() && entry->second.get() == this) s_XScenes.erase(entry);
}

void XScene::Unsubscribe() {
    if (!std::exchange(m_IsSubscribed, false)) return;
    Scene::OnLoaded().RemoveAll(this);
}

void XScene::OnSceneLoaded(Scene& scene) {
    // The event comes for any loaded scene, so those of other loads are passed over.
    if (!IsOwnScene(scene)) return;
    // Held, since unsubscribing drops the handler that owns this.
    const auto self = engine::Share(*this);
    sceneLoadDone = true;
    Unsubscribe();
    // Runs before completion is announced, so that listeners find the root, light and cameras
    // already set up.
    InitScene(scene);
    SceneLoadDone();
}

// Matches the scene by the first scene name in the loader's bundle, reduced to its stem: a path
// such as `maps/city.scene` matches a scene named `city`. Once the loader or its bundle is gone,
// nothing matches.
bool XScene::IsOwnScene(const Scene& scene) const {
    const auto loader = m_Loader.lock();
    if (!loader || !loader->GetXAssetBundle()) return false;
    const Ref<engine::Bundle>& bundle = loader->GetXAssetBundle()->bundle;
    return bundle && !bundle->GetSceneNames().empty() &&
           engine::StemOf(bundle->GetSceneNames().front()) == scene.GetName();
}

void XScene::SceneLoadDone() {
    // Called from both the asset and the scene side. The first to arrive stops here because the
    // other flag is not yet set, and the second goes on to announce completion.
    if (isLoading || !sceneLoadDone) return;
    if (s_LoadSceneFakeTime > 0) {
        // The event is read when the delay ends, so handlers added in the meantime are called too.
        XGame::Fight::Util::FightDelayCall::DelayCall([] { s_OnComplete(); },
                                                      kFakeTimeCompleteDelay, 1);
    } else {
        s_OnComplete();
    }
}

void XScene::InitScene(Scene& scene) {
    DisabledOtherScene();
    // Must be set before `ActivedScene`, which looks for the root among this scene's nodes.
    m_Scene = engine::Share(scene);
    ActivedScene();
    // Only a warning: the scene stays active, and the steps that need a root skip themselves.
    if (!m_XSceneRoot) {
        XLogger::WARNING(engine::Format("XScene::InitScene. m_XSceneRoot is null  rootCount = {0}",
                                        scene.GetRootNodes().size()));
    }
}

void XScene::DisabledOtherScene() {
    // Only an additive scene hides others, and only those that allow it through
    // `isAddDisabledRoot`. They stay loaded, and `ActivedScene` shows their root again.
    if (loadSceneMode != LoadMode::Additive) return;
    // Gathered first, so that anything set off by hiding a node cannot disturb the loop over
    // `s_XScenes`.
    std::vector<std::shared_ptr<XScene>> others;
    for (const auto& [name, scene] : s_XScenes) {
        if (scene.get() != this && scene->isAddDisabledRoot) others.push_back(scene);
    }
    for (const auto& scene : others) {
        if (scene->m_XSceneRoot) scene->m_XSceneRoot->SetActive(false);
    }
}

void XScene::ActivedScene() {
    // Activating the scene that is already active makes the last and the present one the same.
    s_ActiveLastXScene = s_ActiveXScene;
    s_ActiveXScene = engine::Share(*this);
    if (m_Scene && m_Scene->IsLoaded()) Scene::SetActive(*m_Scene);
    // The first activation finds the root by name, taking the first match; later ones reuse it and
    // switch it back on, since `DisabledOtherScene` may have hidden it.
    if (!m_XSceneRoot) {
        const auto roots = m_Scene ? m_Scene->GetRootNodes() : std::vector<Ref<SceneNode>>();
        const auto root = std::ranges::find_if(
            roots, [](const Ref<SceneNode>& node) { return node && node->GetName() == kRootName; });
        if (root != roots.end()) {
            m_XSceneRoot = *root;
            m_XSceneRootTransform = &(*root)->GetTransform();
        }
        // The root's scene quality components join here once they exist.
    } else {
        m_XSceneRoot->SetActive(true);
    }
    // These steps come after the search for the root, because the camera, ramp and lightmap steps
    // look beneath it.
    InitLight();
    InitActivedCamera();
    InitCCRamp();
    InitLightmapDataIndexOffset();
}

void XScene::InitLight() {
    mainLight = engine::Light::GetSun();
    // Without a sun, the projected shadows are not given a new light.
    if (!mainLight) return;
    mainLight->shadows = engine::LightShadows::None;
    // The characters' shadows are projected along the sun instead.
    XProjShadow::GetScene()->SetLight(mainLight);
}

void XScene::InitActivedCamera() {
    Transform* cameras = m_XSceneRootTransform ? m_XSceneRootTransform->Find("Cameras") : nullptr;
    if (!cameras) return;
    // Held as references and tested again below, since switching off one node may affect cameras
    // further on.
    std::vector<Ref<engine::Camera>> found;
    for (engine::Camera* camera : cameras->GetNode().GetComponentsInChildren<engine::Camera>())
        found.emplace_back(camera);
    for (const Ref<engine::Camera>& camera : found) {
        // A camera that is already disabled is left alone; an enabled one has its whole node
        // switched off and is logged.
        if (!camera || !camera->IsEnabled()) continue;
        camera->GetNode().SetActive(false);
        XLogger::ErrorFormat("XScene::InitActivedCamera {0} 美术检查是否是异常相机",
                             camera->GetNode().GetName());
    }
}

void XScene::InitCCRamp() {
    const Ref<engine::Camera> camera = XCamera::GetMainCamera();
    if (!camera) return;
    auto* ramp = camera->GetNode().GetComponent<XImageEffects::ColorCorrectionRamp>();
    if (!ramp) return;
    Transform* holder =
        m_XSceneRootTransform ? m_XSceneRootTransform->Find("Cameras/Camera_ramp") : nullptr;
    const auto* own =
        holder ? holder->GetNode().GetComponent<XImageEffects::ColorCorrectionRamp>() : nullptr;
    // Null is assigned on purpose when the scene has no ramp of its own, so the previous scene's
    // ramp does not linger on the main camera. A replacement ramp still takes precedence when
    // drawing.
    ramp->textureRamp = own ? own->textureRamp : nullptr;
}

// Points the root's baked renderers at this scene's lightmaps. With an offset of 3, each component
// found gets index 3, and a further activation gives 3 again. It must run before
// `RendererLightmapData` starts, as that is when the index is copied to the renderer. An offset of
// 0 needs no change.
void XScene::InitLightmapDataIndexOffset() {
    if (loadSceneMode != LoadMode::Additive || lightmapDataIndexOffset <= 0 || !m_XSceneRoot)
        return;
    // Set, not added: each scene's content is baked with its lightmaps first.
    for (RendererLightmapData* data : m_XSceneRoot->GetComponentsInChildren<RendererLightmapData>())
        data->lightmapIndex = lightmapDataIndexOffset;
}

}  // namespace xgame
