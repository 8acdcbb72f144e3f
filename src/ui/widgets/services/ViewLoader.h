#pragma once

#include <memory>
#include <string>

#include "engine/script/LuaValue.h"
#include "engine/world/Component.h"

namespace xgame::AssetManagement {
class AssetInternalLoader;
}

namespace xgame {

/// Shows the common loading view while the view that scripts are opening is still downloading,
/// and takes it away once that load is done. The loading view is a Lua view that the scripts'
/// global "G_FUNC_CREATE_VIEW" makes.
class ViewLoader : public engine::Component {
public:
    using Loader = std::shared_ptr<AssetManagement::AssetInternalLoader>;
    using LuaFuncAction =
        engine::Callback<engine::LuaTable(std::string viewName, engine::SceneNode* node)>;

    static void Describe(engine::TypeBuilder<ViewLoader>& type);

    /// Watches `loader`, the target view's load, from the next frame on.
    void ReStart();

    Loader loader;
    std::string loadpreset = "GUI_CommonLoad_View.preset";
    std::string luaViewName = "game.modules.common.views.CommonLoadView";
    /// Placed in the stored view, or taken from the asset cache.
    engine::Ref<engine::SceneNode> rawLoadSceneNode;
    engine::Ref<engine::SceneNode> instanceLoadSceneNode;
    /// Show the loading view only while the target is downloading.
    bool checkDownload = true;
    /// Handed to the loading view.
    std::string targetViewName;

protected:
    void OnDestroy() override;

private:
    void OnFrame() override;

    void RequestLoadView();
    void OnLoadCommon(AssetManagement::AssetInternalLoader& completed);
    void InitLoadView();
    void RefreshLoadView();
    void CloseLoadView();
    engine::Routine NextFrame(void (ViewLoader::*step)());
    static const LuaFuncAction& ViewFactory();

    engine::LuaTable m_LuaViewObject;
    Loader m_LoaderCommon;
    bool m_StartDown = false;
    bool m_LoadUi = true;
};

}  // namespace xgame
