#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/SharedObject.h"
#include "ui/views/XView.h"

namespace xgame::AssetManagement {
class AssetInternalLoader;
}

namespace xgame::XGUI {

/// A view that places one copy of a template under itself: one placed in its own template, or one
/// that it loads by asset name.
class XLoader : public XView {
public:
    /// The copy that a loader has made.
    class LoaderItemRenderer : public engine::SharedObject {
    public:
        static void Describe(engine::TypeBuilder<LoaderItemRenderer>& type);

        void SetData(engine::SceneNode& node);
        void Destroy();

        int GetInstanceID() const { return m_InstanceID; }
        const engine::Ref<engine::SceneNode>& GetSceneNode() const { return m_SceneNode; }
        const engine::Ref<engine::Transform>& GetTransform() const { return m_Transform; }

    private:
        std::int32_t m_InstanceID = 0;
        engine::Ref<engine::SceneNode> m_SceneNode;
        engine::Ref<engine::Transform> m_Transform;
    };

    static void Describe(engine::TypeBuilder<XLoader>& type);

    /// Loads the template unless it has one or is loading it; a failed load may be tried again.
    virtual void StartLoad();
    virtual void ForceRefresh();
    void ClearEvent() override;

    const std::string& GetTemplateAsset() const { return m_TemplateAsset; }
    /// Starts nothing by itself.
    void SetTemplateAsset(const std::optional<std::string>& name);

    engine::Callback<void(const std::shared_ptr<LoaderItemRenderer>&)> onCreateRenderer;
    engine::Callback<void()> onUpdateRendererLua;
    std::shared_ptr<LoaderItemRenderer> render;

protected:
    virtual void OnLoadComplete();
    void OnDestroy() override;
    /// Drops the pending load without taking its result.
    void DropLoader();

    engine::Ref<engine::SceneNode> m_Template;
    std::shared_ptr<AssetManagement::AssetInternalLoader> m_Loader;

private:
    void OnLoaded(AssetManagement::AssetInternalLoader& loader);

    std::string m_TemplateAsset;
};

}  // namespace xgame::XGUI
