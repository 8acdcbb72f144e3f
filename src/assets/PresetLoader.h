#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace xgame {

class SceneNodePool;
namespace AssetManagement {
class AssetInternalLoader;
}

/// Shows one template, by asset name, under its own node. A load that fails leaves it empty.
class PresetLoader : public engine::Component {
public:
    /// Each but `None` stands for the layer of the same name.
    enum class Layer { None, Default, UI, UIModel, UIEffect };

    static void Describe(engine::TypeBuilder<PresetLoader>& type);

    const std::string& GetAssetName() const { return m_AssetName; }
    /// Replaces what is shown: at once, or when the component starts or is next enabled.
    void SetAssetName(std::optional<std::string> name);
    /// Drops the pending load and gives the instance back.
    void Clear();
    const engine::Ref<engine::SceneNode>& GetLoadSceneNode() const { return m_InstanceSceneNode; }

    /// After every placement.
    engine::Callback<void()> onComplete;
    /// Deactivates this node once the instance is placed.
    bool completeDisabled = false;
    /// These two go to the `XSortingOrder` that the first placement adds, if there is none.
    int sortingOrder = 0;
    bool isUI = false;

    /// For the instance's own node, not its children.
    Layer layer = Layer::None;
    /// Shows the instance's active particle systems only inside a sprite mask.
    bool isSrollMask = false;
    bool isControl = true;
    /// Parks instances, and takes parked ones, instead of destroying and cloning.
    bool isPool = false;
    /// Fits the instance's effects to the quality level, as the local player's own.
    bool ctrlQuality = false;
    engine::Vector3 presetRotation;
    engine::Vector3 presetPosition;
    engine::Vector3 presetScale = engine::Vector3::One();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    void LoadPreset();
    void LoadDone(AssetManagement::AssetInternalLoader& load);
    void InitSceneNode();
    void Place(engine::SceneNode& instance);
    void ApplySortingOrder();
    SceneNodePool* FindPool() const;

    std::string m_AssetName;
    engine::Ref<engine::SceneNode> m_InstanceSceneNode;
    std::shared_ptr<AssetManagement::AssetInternalLoader> m_Loader;
    bool m_IsStart = false;
    bool m_NeedOnEnableLoad = false;
};

}  // namespace xgame
