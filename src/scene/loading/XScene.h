#pragma once

#include <memory>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/SharedObject.h"
#include "engine/script/TypeInfo.h"
#include "engine/world/Routine.h"
#include "engine/world/Scene.h"

namespace engine {
class Light;
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame {

namespace AssetManagement {
class AssetInternalLoader;
}

/// One scene asset loaded through the registry of loaded scenes, and the switch between them that
/// scripts start. A switch waits for running loads, unloads what a single-scene switch replaces,
/// sweeps unused assets and loads and activates its target; scripts follow it through the four
/// static callbacks. Main thread only.
class XScene : public engine::SharedObject {
public:
    using LoadMode = engine::Scene::LoadMode;
    using Loader = AssetManagement::AssetInternalLoader;
    using Registry = engine::OrderedMap<std::string, std::shared_ptr<XScene>>;

    /// The top-level node of a scene's content that the scene knows as its root.
    static constexpr const char* kRootName = "XScene";
    /// The scene that stands in while no other is loaded.
    static constexpr const char* kEmptySceneName = "Empty";

    static void Describe(engine::TypeBuilder<XScene>& type);

    XScene(std::string assetName, LoadMode mode);

    /// Starts a switch to the scene and returns at once.
    static void LoadScene(const std::string& assetName, LoadMode mode);
    /// Starts a switch to no scene: every registered one is unloaded, and nothing is loaded.
    static void UnLoadAllScene();
    static bool ContainsScene(const std::string& assetName);
    /// Makes the scene "Empty", with a camera far behind all others, unless it is loaded.
    static void CreateEmptyScene();
    /// The loaded and loading scenes by asset name.
    static const Registry& GetXScenes() { return s_XScenes; }

    void Load();
    /// The component of the type (the node for `SceneNode`, the transform for none) at the path
    /// under the root; null without a root.
    engine::Object* FindObject(const engine::TypeInfo* type, const std::string& relative) const;
    /// Starts the unload of the engine scene; the routine ends once its nodes are gone.
    engine::Routine UnloadScene(bool remove);

    /// Of the custom quality level that scene materials follow; scripts may rename it.
    static inline std::string s_GlobalSceneMatQuality = "GLOBAL_SCENE_MAT_QUALITY";
    /// Offered to scripts; nothing here reads it.
    static inline bool s_StaticBatchingEnabled = false;
    /// The least number of seconds that a load takes; 0 leaves loads as fast as they are.
    static inline float s_LoadSceneFakeTime = 0;
    /// The fraction loaded of the scene being loaded, each frame, and 1 at the end.
    static inline engine::Callback<void(float progress)> s_OnProgress;
    /// At the same moments, with the scene's loader and its downloads.
    static inline engine::Callback<void(Loader& loader)> s_OnProgressLoader;
    /// A scene asked for is loaded, or activated again.
    static inline engine::Callback<void()> s_OnComplete;
    /// A scene's load has failed; it leaves the registry.
    static inline engine::Callback<void(Loader& loader)> s_OnError;
    static inline std::shared_ptr<XScene> s_ActiveXScene;
    static inline std::shared_ptr<XScene> s_ActiveLastXScene;

    std::string assetName;
    bool isLoading = false;
    bool isUnload = false;
    LoadMode loadSceneMode = LoadMode::Single;
    engine::Ref<engine::Light> mainLight;
    /// A scene loaded additively beside this one hides this one's root.
    bool isAddDisabledRoot = true;
    /// What the lightmap indices of an additively loaded scene become; -1 leaves them.
    int lightmapDataIndexOffset = -1;
    /// The engine has reported the scene loaded.
    bool sceneLoadDone = false;

private:
    /// The registry and the active scenes hold engine objects, so they go with the world.
    static void ForgetAtShutdown();
    static engine::Routine Switch(std::string assetName, LoadMode mode);
    static bool IsAnyLoading();
    static void LoadInternalScene(const std::string& assetName, LoadMode mode);
    static engine::Routine WaitUnloaded(std::weak_ptr<engine::Scene> scene);

    void OnProgress(float progress);
    void OnAssetLoadComplete(Loader& loader);
    void OnSceneLoaded(engine::Scene& scene);
    /// Whether the engine's notice is of this scene's content and not of another one's.
    bool IsOwnScene(const engine::Scene& scene) const;
    void SceneLoadDone();
    /// A load that failed or never began leaves the registry, so it holds back no later switch.
    void Forget();
    /// Only this very scene: another may have taken its name since.
    void Unregister();
    void Unsubscribe();

    void InitScene(engine::Scene& scene);
    void DisabledOtherScene();
    void ActivedScene();
    void InitLight();
    void InitActivedCamera();
    /// The main camera's colour ramp becomes the scene's, or none.
    void InitCCRamp();
    void InitLightmapDataIndexOffset();

    engine::Ref<engine::SceneNode> m_XSceneRoot;
    engine::Ref<engine::Transform> m_XSceneRootTransform;
    std::shared_ptr<engine::Scene> m_Scene;
    std::weak_ptr<Loader> m_Loader;
    bool m_IsSubscribed = false;

    static inline Registry s_XScenes;
};

}  // namespace xgame
