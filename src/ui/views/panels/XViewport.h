#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "engine/base/SharedObject.h"
#include "engine/world/Component.h"

namespace engine {
class CanvasGroup;
}

namespace xgame::XGUI {

/// Shows one of several named views at a time. Each is loaded by its name the first time it is
/// asked for, and kept; the others are moved out of sight or onto the hidden layer.
class XViewport : public engine::Component {
public:
    enum class LoadType { AssetManagement, Resources };
    static constexpr engine::Enumerator<LoadType> kLoadTypeNames[] = {
        {"AssetManagement", LoadType::AssetManagement}, {"Resources", LoadType::Resources}};
    enum class ActiveType { Active, Layer };
    static constexpr engine::Enumerator<ActiveType> kActiveTypeNames[] = {
        {"Active", ActiveType::Active}, {"Layer", ActiveType::Layer}};

    class ViewportInfo : public engine::SharedObject {
    public:
        static void Describe(engine::TypeBuilder<ViewportInfo>& type);

        /// The view's name, which is also its asset name or resource path.
        std::string assetName;
        engine::Ref<engine::SceneNode> sceneNode;

        engine::Transform* GetRectTransform() const;
        /// Added the first time it is asked for.
        engine::CanvasGroup* GetCanvasGroup();

    private:
        engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    };
    using Views = engine::OrderedMap<std::string, std::shared_ptr<ViewportInfo>>;

    static void Describe(engine::TypeBuilder<XViewport>& type);

    const std::string& GetActiveView() const { return m_ActiveView; }
    /// Switches to that view, loading it first if it has never been shown.
    void SetActiveView(const std::optional<std::string>& name);
    /// Null for a name never asked for.
    std::shared_ptr<ViewportInfo> GetViewInfo(const std::optional<std::string>& name) const;

    /// With the view's name and its instance.
    engine::Callback<void(const std::string& name, const engine::Ref<engine::SceneNode>& node)>
        onChange;

protected:
    void OnDestroy() override;

private:
    engine::Routine LoadCoroutine();
    /// Null unless its record has a live instance.
    std::shared_ptr<ViewportInfo> FindShown(const std::string& name) const;
    void Switch();
    void FadeOut(ViewportInfo& view);
    void FadeIn(ViewportInfo& view);
    void Hide(ViewportInfo& view);
    void Show(ViewportInfo& view);
    void ReportChange();

    std::shared_ptr<Views> m_Views;
    LoadType m_LoadType = LoadType::AssetManagement;
    bool m_FadeTween = true;
    /// With a fade, report the change once the new view has faded in.
    bool m_WaitComplete = true;
    float m_TweenTime = 0.1f;
    ActiveType m_ActiveType = ActiveType::Active;
    bool m_Loading = false;
    std::string m_LastView;
    std::string m_ActiveView;
};

}  // namespace xgame::XGUI
