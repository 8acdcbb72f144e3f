#pragma once

#include <memory>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/base/SharedObject.h"
#include "engine/world/Component.h"

namespace xgame::AssetManagement {
class AssetInternalLoader;
}

namespace xgame::XGUI {

/// A set of named sub-panels, each loaded by asset name and placed under its own parent when the
/// set is enabled.
class XViewPanels : public engine::Component {
public:
    class PanelInfo : public engine::SharedObject {
    public:
        static void Describe(engine::TypeBuilder<PanelInfo>& type);

        std::string panelName;
        std::string assetName;
        /// Null until loaded.
        engine::Ref<engine::SceneNode> sceneNode;
        engine::Ref<engine::Transform> parentTransform;
    };
    using Panels = engine::OrderedMap<std::string, std::shared_ptr<PanelInfo>>;

    static void Describe(engine::TypeBuilder<XViewPanels>& type);

    /// Refuses, and logs, a name that is already registered. Loads nothing by itself.
    bool AddPanel(const std::string& name, const std::string& assetName, engine::Transform* parent);
    /// Enabling loads the panels that have no instance yet; disabling abandons loads under way.
    void EnabledDisablePanel(bool isEnabled);
    /// Gives back every instance and forgets every panel.
    void Clear();

    engine::Callback<void(const std::string& name, const engine::Ref<engine::SceneNode>& node)>
        onPanelInit;

protected:
    virtual void OnComplete(PanelInfo& panel, AssetManagement::AssetInternalLoader& loader);
    void OnDestroy() override;

private:
    engine::Routine LoadCoroutine(std::shared_ptr<PanelInfo> panel);

    std::shared_ptr<Panels> m_Panels;
    bool m_IsEnabled = false;
};

}  // namespace xgame::XGUI
