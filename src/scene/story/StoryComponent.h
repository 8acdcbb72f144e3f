#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace engine {
class SceneNode;
}

namespace xgame {

namespace AssetManagement {
class AssetInternalLoader;
}

/// Loads one cut-scene template by asset name and shows it under its own node, which outlives
/// scene loads. Lua reads `error` in `onComplete`, which fires once for each load, failed or not.
class StoryComponent : public engine::Component {
public:
    using Loader = std::shared_ptr<AssetManagement::AssetInternalLoader>;

    static void Describe(engine::TypeBuilder<StoryComponent>& type);

    /// Replaces the cut-scene shown before, if any.
    void LoadAsset(const std::optional<std::string>& assetName);
    /// Reaches the story avatar only once `storyAvatar` has been read.
    void SetCustomLight(bool enable, engine::Vector3 dir);
    /// Destroys this component's node, and the cut-scene with it.
    void DestroyStory();

    const engine::Ref<engine::SceneNode>& GetCurObj() const { return m_StoryObject; }
    const std::optional<std::string>& GetError() const { return m_Error; }
    void SetError(std::optional<std::string> error) { m_Error = std::move(error); }
    const Loader& GetAssetLoader() const { return m_AssetLoader; }
    void SetAssetLoader(Loader loader) { m_AssetLoader = std::move(loader); }

    engine::Callback<void()> onComplete;
    engine::Callback<void(float progress)> onProgress;

private:
    void OnWake() override;
    void OnDestroy() override;

    engine::Routine Load(std::string assetName);
    void LoadPreloaded(const std::string& assetName);
    /// Names, readies and reports the instance.
    void Finish(const std::string& assetName);
    void Fail(std::string error);
    /// Gives back the shown instance, and the template reference taken for a preloaded one.
    void ReleaseStory();

    std::optional<std::string> m_AssetName;
    engine::Ref<engine::SceneNode> m_StoryObject;
    /// The template that a preloaded cut-scene was cloned from, holding one cache reference.
    engine::Ref<engine::SceneNode> m_PreloadedTemplate;
    engine::Vector3 m_CustomLigthDirction;
    bool m_EnabledCustomLight = false;
    std::optional<std::string> m_Error;
    Loader m_AssetLoader;
    /// Whether the instance goes back through the asset service, rather than straight away.
    bool m_IsDestroyAsset = true;
    engine::Routine m_Loading;
};

}  // namespace xgame
