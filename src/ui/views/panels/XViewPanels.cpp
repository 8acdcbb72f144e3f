/*
 * Loads a set of registered panels when the set is enabled. AddPanel only records a panel;
 * EnabledDisablePanel then starts a LoadCoroutine for each panel without a node, and a successful
 * load ends in OnComplete, which instantiates the panel and calls onPanelInit. They share
 * m_Panels, a map borrowed from a pool at the first AddPanel and returned in OnDestroy.
 */
#include "ui/views/panels/XViewPanels.h"

#include "assets/AssetUtility.h"
#include "core/pools/Pool.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

using AssetManagement::AssetInternalLoader;
using AssetManagement::AssetUtility;
using PanelPool = Pool<XViewPanels::Panels>;

void XViewPanels::PanelInfo::Describe(engine::TypeBuilder<PanelInfo>& type) {
    type.Property<&PanelInfo::panelName>("panelName")
        .Property<&PanelInfo::assetName>("assetName")
        .Property<&PanelInfo::sceneNode>("sceneNode")
        .Property<&PanelInfo::parentTransform>("parentTransform");
}

void XViewPanels::Describe(engine::TypeBuilder<XViewPanels>& type) {
    type.Field<&XViewPanels::onPanelInit>("onPanelInit")
        .Method<&XViewPanels::AddPanel>("AddPanel(name, assetName, parent)")
        .Method<&XViewPanels::EnabledDisablePanel>("EnabledDisablePanel(isEnabled)")
        .Method<&XViewPanels::Clear>("Clear");
}

bool XViewPanels::AddPanel(const std::string& name, const std::string& assetName,
                           engine::Transform* parent) {
    if (!m_Panels) m_Panels = PanelPool::Get();
    if (m_Panels->contains(name)) {
        engine::LogError(
            engine::Format("XViewPanels.AddPanel  重复增加面板 name={0} assetName={1} parent={2}",
                           name, assetName, parent ? parent->GetName() : ""));
        return false;
    }
    auto panel = std::make_shared<PanelInfo>();
    panel->panelName = name;
    panel->assetName = assetName;
    panel->parentTransform = parent;
    m_Panels->emplace(name, std::move(panel));
    return true;
}

void XViewPanels::EnabledDisablePanel(bool isEnabled) {
    // Loading starts only on the change from disabled to enabled, so a panel added while enabled
    // waits for the next such change. Disabling keeps the instances already made, which is why
    // enabling skips panels that have a node.
    if (std::exchange(m_IsEnabled, isEnabled) == isEnabled) return;
    if (!isEnabled) return StopAllRoutines();
    if (!m_Panels) return;
    // A copy: each routine runs to its first wait here, and the panels may change meanwhile.
    const std::vector<std::pair<std::string, std::shared_ptr<PanelInfo>>> panels(m_Panels->begin(),
                                                                                 m_Panels->end());
    for (const auto& [name, panel] : panels) {
        if (!panel->sceneNode) StartRoutine(LoadCoroutine(panel));
    }
}

void XViewPanels::Clear() {
    StopAllRoutines();
    if (!m_Panels) return;
    // The map is emptied before the first instance is destroyed, and the moved-out entries live
    // until the loop ends.
    for (const auto& [name, panel] : std::exchange(*m_Panels, {})) {
        if (!panel->sceneNode) continue;
        AssetUtility::DestroyAsset(std::exchange(panel->sceneNode, nullptr));
        panel->parentTransform = nullptr;
    }
}

void XViewPanels::OnComplete(PanelInfo& panel, AssetInternalLoader& loader) {
    const auto& parent = panel.parentTransform;
    panel.sceneNode = loader.Instantiate<engine::SceneNode>(parent ? &*parent : nullptr);
    onPanelInit(panel.panelName, panel.sceneNode);
}

void XViewPanels::OnDestroy() {
    // Clear comes first, so that the map goes back to the pool empty.
    Clear();
    if (m_Panels) PanelPool::Release(std::exchange(m_Panels, nullptr));
}

// The panel is taken by value: the routine can outlive the caller's list, and a reference would
// dangle after the wait.
engine::Routine XViewPanels::LoadCoroutine(std::shared_ptr<PanelInfo> panel) {
    const auto loader = AssetUtility::LoadAsset<engine::SceneNode>(panel->assetName);
    // A load that cannot start or ends in an error leaves sceneNode null, so the next enabling
    // tries again.
    if (!loader) co_return;
    co_await loader;
    if (!loader->GetError().empty()) {
        co_return engine::LogError(
            engine::Format("XViewPanels.LoadCoroutine  error={0}", loader->GetError()));
    }
    if (m_IsEnabled) OnComplete(*panel, *loader);
}

}  // namespace xgame::XGUI
