/*
 * Keeps a Lua loading view up while a target load runs. ReStart arms the component; OnFrame then
 * requests the view at most once per run and closes it when the target's loader is done. The
 * template is one already held, one from the asset cache, or the result of a separate load.
 * Creating the view and refreshing it are separate steps, and closing cancels whichever is still
 * waiting for its frame.
 */
#include "ui/widgets/services/ViewLoader.h"

#include "assets/AssetUtility.h"
#include "core/XLogger.h"
#include "core/lua/HostLuaInterface.h"
#include "core/lua/LuaEnvironment.h"
#include "engine/base/Immortal.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"

namespace xgame {
namespace {

using AssetManagement::AssetCache;
using AssetManagement::AssetInternalLoader;
using AssetManagement::AssetUtility;

/// The scripts' view factory, shared by every loader.
struct Factory {
    ViewLoader::LuaFuncAction create;
    // The VM that `create` was read from; a different current VM makes the cached function stale.
    engine::LuaVm* environment = nullptr;
    bool isDroppedWithLua = false;
};

}  // namespace

void ViewLoader::Describe(engine::TypeBuilder<ViewLoader>& type) {
    type.StoredField<&ViewLoader::loadpreset>("loadpreset")
        .StoredField<&ViewLoader::luaViewName>("luaViewName")
        .StoredField<&ViewLoader::rawLoadSceneNode>("rawLoadSceneNode")
        .StoredField<&ViewLoader::instanceLoadSceneNode>("instanceLoadSceneNode")
        .StoredField<&ViewLoader::checkDownload>("checkDownload")
        .StoredField<&ViewLoader::targetViewName>("targetViewName")
        .Field<&ViewLoader::loader>("loader")
        .Method<&ViewLoader::ReStart>("ReStart");
}

void ViewLoader::ReStart() {
    if (!loader) return XLogger::ERROR("ViewLoader::Start loader is null");
    m_StartDown = true;
    m_LoadUi = false;
    SetEnabled(true);
}

void ViewLoader::OnFrame() {
    if (!m_StartDown || !loader) return;
    // With `checkDownload` set, a target that finishes without downloading never requests the
    // view: the first frame finds it done and goes straight to closing.
    if (!m_LoadUi && (!checkDownload || loader->IsDownloading())) {
        m_LoadUi = true;
        RequestLoadView();
    }
    // The request above can run script code through the view factory, so the run's state is read
    // again before closing.
    if (!m_StartDown || !loader->IsDone()) return;
    if (m_LoaderCommon) m_LoaderCommon->onComplete.Remove(this, &ViewLoader::OnLoadCommon);
    CloseLoadView();
    SetEnabled(false);
}

void ViewLoader::RequestLoadView() {
    if (!rawLoadSceneNode && !instanceLoadSceneNode) {
        if (!AssetCache::ContainsRawObject(loadpreset)) {
            m_LoaderCommon = AssetUtility::LoadAsset<engine::SceneNode>(loadpreset, true);
            if (m_LoaderCommon) m_LoaderCommon->onComplete.Add(this, &ViewLoader::OnLoadCommon);
            return;
        }
        rawLoadSceneNode = AssetCache::GetRawObject<engine::SceneNode>(loadpreset);
    }
    InitLoadView();
}

void ViewLoader::OnLoadCommon(AssetInternalLoader& completed) {
    completed.onComplete.Remove(this, &ViewLoader::OnLoadCommon);
    m_LoaderCommon = nullptr;
    // A failed load leaves the run without a loading view. `m_LoadUi` is still true, so nothing
    // asks again until the next ReStart.
    if (!completed.GetError().empty()) return;
    // A template that is already held is not taken twice.
    if (!rawLoadSceneNode) rawLoadSceneNode = completed.GetRawObject<engine::SceneNode>();
    StartRoutine(NextFrame(&ViewLoader::InitLoadView));
}

void ViewLoader::InitLoadView() {
    if (!rawLoadSceneNode) return;
    // An instance or Lua view that already exists is kept, so repeating this step does not make a
    // second one.
    if (!instanceLoadSceneNode) instanceLoadSceneNode = rawLoadSceneNode->Clone(&GetTransform());
    const LuaFuncAction& create = ViewFactory();
    if (!create) return XLogger::ERROR("ViewLoader::InitLoadView G_FUNC_CREATE_VIEW is null");
    if (!m_LuaViewObject) m_LuaViewObject = create(luaViewName, instanceLoadSceneNode.Get());
    if (!m_LuaViewObject) return;
    m_LuaViewObject.Set("asyncLoader", loader);
    m_LuaViewObject.Set("targetViewName", targetViewName);
    // The refresh waits a frame, by which time the view has been given both `asyncLoader` and
    // `targetViewName`.
    StartRoutine(NextFrame(&ViewLoader::RefreshLoadView));
}

void ViewLoader::RefreshLoadView() {
    if (!m_LuaViewObject) return;
    const auto refresh = m_LuaViewObject.Get<engine::LuaFunction>("on_open_refresh");
    if (refresh) refresh.Call(m_LuaViewObject);
}

void ViewLoader::CloseLoadView() {
    CancelCalls();
    // Stops a creation or refresh still waiting for its frame, which would otherwise bring the
    // view back after it was closed.
    StopAllRoutines();
    if (m_LuaViewObject) {
        // The member is emptied before `dispose` runs, so a nested close finds no view and cannot
        // dispose of it twice.
        const engine::LuaTable view = std::exchange(m_LuaViewObject, {});
        const auto dispose = view.Get<engine::LuaFunction>("dispose");
        if (dispose) {
            dispose.Call(view);
        } else {
            XLogger::ERROR("ViewLoader::OnDestroy dispose is null");
        }
    }
    if (instanceLoadSceneNode) engine::Destroy(instanceLoadSceneNode);
    instanceLoadSceneNode = nullptr;
    m_StartDown = false;
    // Blocks further requests until ReStart sets it to false. The template is kept for that next
    // run.
    m_LoadUi = true;
}

void ViewLoader::OnDestroy() {
    if (m_LoaderCommon) m_LoaderCommon->onComplete.Remove(this, &ViewLoader::OnLoadCommon);
    m_LoaderCommon = nullptr;
    // The instance goes before the template it was cloned from is given back.
    CloseLoadView();
    // A template placed in the stored view was never taken from the cache, so is not given back.
    if (rawLoadSceneNode && AssetCache::ContainsRawObject(*rawLoadSceneNode)) {
        AssetUtility::DestroyAsset(rawLoadSceneNode);
    }
    rawLoadSceneNode = nullptr;
}

engine::Routine ViewLoader::NextFrame(void (ViewLoader::*step)()) {
    co_await engine::NextFrame();
    (this->*step)();
}

const ViewLoader::LuaFuncAction& ViewLoader::ViewFactory() {
    Factory& factory = engine::Immortal<Factory>();
    engine::LuaVm* environment = LuaEnvironment::LuaEnv();
    if (factory.create && factory.environment == environment) return factory.create;
    // Forgets the function and its VM but keeps the flag, so the unbind handler below is added
    // once, however many VMs come and go.
    factory = {.isDroppedWithLua = factory.isDroppedWithLua};
    if (!environment) return factory.create;
    factory.create = environment->Globals().Get<LuaFuncAction>("G_FUNC_CREATE_VIEW");
    factory.environment = environment;
    if (!std::exchange(factory.isDroppedWithLua, true)) {
        // Drops the Lua function when Lua unbinds, so the shared factory does not hold it past
        // that point.
        HostLuaInterface::OnUnbind().Add([] { engine::Immortal<Factory>().create = nullptr; });
    }
    return factory.create;
}

}  // namespace xgame
