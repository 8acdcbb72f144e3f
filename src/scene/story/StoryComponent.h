#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace engine {
class SceneNode;
}

namespace xgame {

class XSCreateStoryAvatar;

namespace AssetManagement {
class AssetInternalLoader;
}

/// Loads one cut-scene template by asset name and shows it under its own node, which outlives
/// scene loads. Lua reads `error` in `onComplete`, which fires once for each load, failed or not.
class StoryComponent : public engine::Component {
public:
    using Loader = std::shared_ptr<AssetManagement::AssetInternalLoader>;

    static void Describe(engine::TypeBuilder<StoryComponent>& type);

    /// A cut-scene shown before stays until the component goes; `curObj` becomes the new one.
    void LoadAsset(const std::optional<std::string>& assetName);
    /// Reaches the story avatar only once `storyAvatar` has been read.
    void SetCustomLight(bool enable, engine::Vector3 dir);
    /// Destroys this component's node, and the cut-scene with it.
    void DestroyStory();

    const engine::Ref<engine::SceneNode>& GetCurObj() const { return m_StoryObject; }
    /// The node of the cut-scene's character, looked for once there is a cut-scene; null for none.
    const engine::Ref<engine::SceneNode>& GetStoryAvatar();
    const std::optional<std::string>& GetError() const { return m_Error; }
    void SetError(std::optional<std::string> error) { m_Error = std::move(error); }
    const Loader& GetAssetLoader() const { return m_AssetLoader; }
    void SetAssetLoader(Loader loader) { m_AssetLoader = std::move(loader); }

    engine::Callback<void()> onComplete;
    engine::Callback<void(float progress)> onProgress;

private:
    /// A shown instance, and what giving it back takes.
    struct Shown {
        engine::Ref<engine::SceneNode> instance;
        /// The template that a preloaded cut-scene was cloned from, holding one cache reference.
        engine::Ref<engine::SceneNode> preloadedTemplate;
        /// Whether the instance goes back through the asset service, rather than straight away.
        bool isDestroyAsset = true;
    };

    void OnWake() override;
    void OnDestroy() override;

    engine::Routine Load(std::string assetName);
    void LoadPreloaded(const std::string& assetName);
    /// Makes `shown` the cut-scene, keeping the one before it, then names, readies and reports it.
    void Finish(const std::string& assetName, Shown shown);
    void Fail(std::string error);
    /// Gives back every instance shown, and the template references taken for preloaded ones.
    void ReleaseStories();
    static void Release(Shown& shown);

    std::optional<std::string> m_AssetName;
    engine::Ref<engine::SceneNode> m_StoryObject;
    engine::Ref<engine::SceneNode> m_PreloadedTemplate;
    /// Cut-scenes that later loads took the place of, still shown.
    std::vector<Shown> m_Earlier;
    engine::Ref<XSCreateStoryAvatar> m_CreateStory;
    engine::Ref<engine::SceneNode> m_StoryAvatar;
    engine::Vector3 m_CustomLigthDirction;
    bool m_EnabledCustomLight = false;
    std::optional<std::string> m_Error;
    Loader m_AssetLoader;
    bool m_IsDestroyAsset = true;
};

}  // namespace xgame
