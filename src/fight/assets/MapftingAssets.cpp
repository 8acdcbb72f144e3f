/*
 * Serves scripts with the assets of a fight. Head bars and mirror scenes come from a pool, then
 * from a cached template, and only then from a load. Head bar loads wait in m_EntityHPLoad and are
 * completed from OnFrame, while texts, warm-ups, preloads and mirror scenes answer from callbacks
 * added to the shared loader. Pools are looked up by name at each use, and without a pool manager
 * the lookup gives null, which the callers check. Jump links go through a table that the first
 * lookup builds and ReleaseJumpLinks drops.
 */
#include "fight/assets/MapftingAssets.h"

#include "assets/AssetCache.h"
#include "assets/AssetManager.h"
#include "assets/pools/GopManager.h"
#include "engine/base/Log.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Scene.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "scene/triggers/AutoJumpLinks.h"

namespace xgame::fight {
namespace {

using AssetManagement::AssetCache;
using AssetManagement::AssetInternalLoader;
using AssetManagement::AssetManager;
using engine::SceneNode;

// Part of the key under which StoreFightText keeps a template, so callers of GetFtTextObj have to
// include it in the name they ask for.
constexpr const char* kPreset = ".preset";

SceneNodePool* FindPool(const std::string& name) {
    GopManager* pools = GopManager::Instance();
    return pools ? pools->Get(name) : nullptr;
}

SceneNodePool* TakePool(const std::string& name) {
    GopManager* pools = GopManager::Instance();
    return pools ? pools->TryGet(name) : nullptr;
}

// Null when the asset manager starts no load for the name; each caller tests for that before it
// adds a callback.
std::shared_ptr<AssetInternalLoader> LoadTemplate(const std::string& name) {
    return AssetManager::Instance().LoadBundleAsset(name, engine::TypeOf<SceneNode>());
}

/// The pool that a warm-up of that kind fills; an empty name for any other kind.
std::string WarmUpPool(int stype) {
    switch (stype) {
        case 1: return GopManager::RoleEffect;
        case 2: return GopManager::Effect;
        case 3: return GopManager::Avatar;
        default: return "";
    }
}

/// A parked node, or else a copy of a template that the cache holds.
engine::Ref<SceneNode> TakeParkedOrCached(SceneNodePool* pool, const std::string& path) {
    // Both sources can come up empty, and the callers then start a load of their own.
    engine::Ref<SceneNode> found = pool ? pool->Get(path) : nullptr;
    return found ? found : AssetCache::InstantiateObject<SceneNode>(path, nullptr);
}

/// What is left of one scene preload.
struct Preload {
    std::vector<std::string> remaining;
    XGame::ActionX<> onCompleteFun;

    // Takes out one entry per call, so a name listed twice has to finish twice: for {a, a, b} the
    // completion runs after two calls for a and one for b, in whatever order they come.
    void Done(const std::string& name) {
        const auto found = std::ranges::find(remaining, name);
        if (found != remaining.end()) remaining.erase(found);
        if (!remaining.empty()) return;
        engine::LogInfo("scene preload assets done!");
        onCompleteFun.Take().CallEachGuarded();
    }
};

void LogPreloadFailure(const std::string& name, const std::string& error) {
    engine::LogInfo("预加载资源失败 " + name + " " + error);
}

}  // namespace

void MapftingAssets::Describe(engine::TypeBuilder<MapftingAssets>& type) {
    using A = MapftingAssets;
    // The strings are the names that scripts call by, such as RelaseJumplinks for
    // ReleaseJumpLinks, and have to keep their spelling.
    type.Field<&A::s_Instance>("instance")
        .Method<&A::UnLoadAllPool>("UnLoadAllPool(cleanRole)")
        .Method<&A::GetEntityHPBar>("GetEntityHPBar(entityKey, path, complete)")
        .Method<&A::CancelHPLoad>("CancelHPLoad(entityKey)")
        .Method<&A::PushHP>("PushHP(path, bar)")
        .Method<&A::PreLoadFightText>("PreLoadFightText(path)")
        .Method<&A::GetFtTextObj>("GetFtTextObj(path)")
        .Method<&A::DisposeFtText>("DisposeFtText")
        .Method<&A::PreLoadSceneNode>("PreLoadSceneNode(stype, preName)")
        .Method<&A::PreLoadMapAssets>("PreLoadMapAssets(assets, onCompleteFun)")
        .Method<&A::GetMirrorScence>("GetMirrorScence(path, complete)")
        .Method<&A::PushMirrorScence>("PushMirrorScence(path, scene)")
        .Method<&A::GetJumpLink>("GetJumpLink(solekey)")
        .Method<&A::GetJumpPosList>("GetJumpPosList(solekey)")
        .Method<&A::GetTargetPos>("GetTargetPos(solekey)")
        .Method<&A::BezierTime>("BezierTime(solekey, curTime, totalTime)")
        .Method<&A::ReleaseJumpLinks>("RelaseJumplinks");
}

void MapftingAssets::OnAttach() {
    s_Instance = this;
    // The role effects' pool is left out because UnLoadAllPool empties it only on request. The
    // mirror scenes' pool is not emptied there at all.
    m_UnLoadPools = {GopManager::Empty, GopManager::Effect, GopManager::Avatar,
                     GopManager::AvatarEffect, GopManager::HPBar};
}

void MapftingAssets::OnDestroy() {
    // Pending head bars and a pending mirror request end here without their completions being
    // called.
    m_EntityHPLoad.Clear();
    CancelMirror();
}

void MapftingAssets::UnLoadAllPool(bool cleanRole) {
    for (const std::string& name : m_UnLoadPools) {
        if (SceneNodePool* pool = FindPool(name)) pool->UnloadAll();
    }
    if (cleanRole) {
        if (SceneNodePool* pool = FindPool(GopManager::RoleEffect)) pool->UnloadAll();
    }
    ReleaseJumpLinks();
}

void MapftingAssets::GetEntityHPBar(const std::string& entityKey, const std::string& path,
                                    XGame::ActionXT complete) {
    SceneNodePool* pool = TakePool(GopManager::HPBar);
    // The request ends here without calling complete when there is no pool, or when a bar for this
    // entity is already loading, even if the path differs.
    if (!pool || m_EntityHPLoad.Contains(entityKey)) return;
    if (const auto bar = TakeParkedOrCached(pool, path)) return complete(&bar->GetTransform());

    auto wait = std::make_shared<MapftLoadWait>(path, engine::TypeOf<SceneNode>());
    // The loader is null for a name that started no load, so it is tested before its error is
    // read. Either kind of failure reaches the requester as a null transform.
    wait->onComplete = [complete](const MapftLoadWait::Loader& loader) {
        const auto bar = loader && loader->GetError().empty() ? loader->Instantiate<SceneNode>()
                                                              : engine::Ref<SceneNode>();
        complete(bar ? &bar->GetTransform() : nullptr);
    };
    m_EntityHPLoad.Set(entityKey, std::move(wait));
}

void MapftingAssets::CancelHPLoad(const std::string& entityKey) {
    m_EntityHPLoad.Remove(entityKey);
}

void MapftingAssets::PushHP(const std::string& path, const engine::Ref<SceneNode>& bar) {
    if (SceneNodePool* pool = TakePool(GopManager::HPBar)) pool->Release(bar, path);
}

void MapftingAssets::OnFrame() {
    if (!m_EntityHPLoad.IsEmpty()) CompleteHeadBars();
}

void MapftingAssets::CompleteHeadBars() {
    m_TempWait.clear();
    for (const auto& [key, wait] : m_EntityHPLoad) {
        // IsDone is also true for a wait without a loader, so an unknown name is answered in the
        // next pass instead of staying in the map. Gathering the keys first lets the callbacks
        // change the map.
        if (wait->IsDone()) m_TempWait.push_back(key);
    }
    for (const std::string& key : m_TempWait) {
        const auto* found = m_EntityHPLoad.Find(key);
        // The callback of an earlier key in this pass may have cancelled this one.
        if (!found) continue;
        // Taken out first: the callback may ask for the entity's bar again.
        const std::shared_ptr<MapftLoadWait> wait = *found;
        // The local shared pointer keeps the wait alive once the map has let go of it.
        m_EntityHPLoad.Remove(key);
        engine::Guarded([&] { wait->CallFinish(); });
    }
}

void MapftingAssets::PreLoadFightText(const std::string& path) {
    // The first test matches only when path equals a key made by StoreFightText; the second keeps
    // a repeated request from adding another callback while the load runs.
    if (m_FtTextObj.contains(path) || m_LoadingTexts.contains(path)) return;
    const auto loader = LoadTemplate(path);
    if (!loader) return;
    m_LoadingTexts.insert(path);
    loader->onComplete.Add(this, [this, path](AssetInternalLoader& done) {
        // Cleared on failure too, so that a later request can try the load again.
        m_LoadingTexts.erase(path);
        if (done.GetError().empty()) StoreFightText(done);
    });
}

void MapftingAssets::StoreFightText(AssetInternalLoader& loader) {
    const auto text = loader.GetRawObject<SceneNode>();
    if (!text) return;
    // The key comes from the object's name, not from the path it was loaded by: an object named
    // "hit" is kept as "hit.preset", and only that string finds it in GetFtTextObj.
    const std::string key = text->GetName() + kPreset;
    // The first template of a name stays; the reference just taken on another goes back.
    if (m_FtTextObj.contains(key)) return AssetCache::DestroyAsset(text);
    m_FtTextObj.emplace(key, text);
}

engine::Ref<SceneNode> MapftingAssets::GetFtTextObj(const std::string& path) {
    const auto found = m_FtTextObj.find(path);
    if (found != m_FtTextObj.end() && found->second) return found->second->Clone();
    // The caller gets nothing this time and has to ask again after the load has ended.
    PreLoadFightText(path);
    return nullptr;
}

void MapftingAssets::DisposeFtText() {
    // The table is emptied before the references go back. A text still loading at this point is
    // not cancelled and is stored when it arrives.
    auto texts = std::exchange(m_FtTextObj, {});
    for (const auto& [path, text] : texts) AssetCache::DestroyAsset(text);
}

void MapftingAssets::PreLoadSceneNode(int stype, const std::string& preName) {
    const std::string poolName = WarmUpPool(stype);
    SceneNodePool* pool = TakePool(poolName);
    if (!pool || pool->ContainsKey(preName)) return;
    const auto loader = LoadTemplate(preName);
    if (!loader) return;
    // The callback captures the pool's name instead of the pool, which it looks up again when the
    // load ends, so no pool pointer has to outlive the load.
    loader->onComplete.Add(this, [poolName, preName](AssetInternalLoader& done) {
        if (!done.GetError().empty()) return;
        const auto instance = done.Instantiate<SceneNode>();
        SceneNodePool* target = FindPool(poolName);
        if (instance && target) target->Release(instance, preName);
    });
}

void MapftingAssets::PreLoadMapAssets(const std::optional<Names>& assets,
                                      XGame::ActionX<> onCompleteFun) {
    if (!assets || assets->empty()) return onCompleteFun();
    // Shared by the callbacks of all the loads, so it lives until the last of them lets go of it.
    // The list is filled with every name up front, so a load that ends early cannot finish the
    // preload by itself.
    const auto preload = std::make_shared<Preload>(Preload{*assets, std::move(onCompleteFun)});
    std::vector<std::string> unknown;
    for (const std::string& name : *assets) {
        const auto loader = LoadTemplate(name);
        if (!loader) {
            // For {a, b, x} with x unknown, x stays in the remaining list until the loop is over,
            // so the completion cannot run before b has been asked for, however fast a loads.
            unknown.push_back(name);
            continue;
        }
        loader->onComplete.Add(this, [preload, name](AssetInternalLoader& done) {
            // The returned object is not used; the call is made for the reference it takes on the
            // template, like the one StoreFightText gives back for a duplicate.
            done.GetRawObject<SceneNode>();
            if (!done.GetError().empty()) LogPreloadFailure(name, done.GetError());
            preload->Done(name);
        });
    }
    // Counted only now, so that the completion waits until every load has been asked for.
    for (const std::string& name : unknown) {
        LogPreloadFailure(name, MapftLoadWait::NonExiste);
        preload->Done(name);
    }
}

void MapftingAssets::GetMirrorScence(const std::string& path, MirrorComplete complete) {
    if (const auto scene = TakeParkedOrCached(TakePool(GopManager::MirrorScence), path)) {
        scene->SetActive(true);
        return complete(scene);
    }
    CancelMirror();
    m_Load1v1Mirror = LoadTemplate(path);
    if (!m_Load1v1Mirror) return;
    // The callback compares its own copy with the current number. If the first request holds 1 and
    // a second one raises the number to 2, the first load still ends but finds 1 != 2 and returns.
    const int request = m_MirrorRequest;
    m_Load1v1Mirror->onComplete.Add(this, [this, request, complete](AssetInternalLoader& done) {
        if (request != m_MirrorRequest) return;
        // Let go before complete runs, since complete may request another mirror scene, whose
        // loader must not be cleared afterwards.
        m_Load1v1Mirror = nullptr;
        if (!done.GetError().empty()) return;
        const auto scene = done.Instantiate<SceneNode>();
        if (!scene) return;
        scene->KeepAcrossLoads();
        complete(scene);
    });
}

void MapftingAssets::PushMirrorScence(const std::string& path,
                                      const engine::Ref<SceneNode>& scene) {
    // Makes a request that is still loading stale, so its scene does not turn up after this one
    // was handed back.
    CancelMirror();
    if (SceneNodePool* pool = TakePool(GopManager::MirrorScence)) pool->Release(scene, path);
}

void MapftingAssets::CancelMirror() {
    // Raising the number is what cancels; the callback itself stays on the loader and does nothing
    // when it runs.
    ++m_MirrorRequest;
    m_Load1v1Mirror = nullptr;
}

engine::Ref<AutoJumpLinks> MapftingAssets::GetJumpLink(int solekey) {
    // Links in scenes loaded after this point are not found until ReleaseJumpLinks has dropped the
    // table.
    if (!m_TotalJumpLinks) m_TotalJumpLinks = CollectJumpLinks();
    const auto found = m_TotalJumpLinks->find(solekey);
    // A link destroyed since the table was gathered reads as absent.
    if (found == m_TotalJumpLinks->end() || !found->second) return nullptr;
    // Called for the sampling of the path; the points themselves are read by GetJumpPosList and
    // BezierTime.
    found->second->GetPosList();
    return found->second;
}

MapftingAssets::JumpLinks MapftingAssets::CollectJumpLinks() {
    JumpLinks links;
    for (const auto& scene : engine::Scene::GetLoaded()) {
        for (const auto& root : scene->GetRootNodes()) {
            for (auto* link : root->GetComponentsInChildren<AutoJumpLinks>(true)) {
                // Indexing creates an empty entry for a new code, so a reference that is already
                // set means that two links share the code. The duplicate is logged and the link
                // met later in the walk replaces the earlier one.
                auto& kept = links[link->configCode];
                if (kept) {
                    engine::LogError("跳跃点configCode重复 " + std::to_string(link->configCode) +
                                     "  " + link->GetNode().GetName() + " and " +
                                     kept->GetNode().GetName());
                }
                kept = link;
            }
        }
    }
    return links;
}

std::optional<MapftingAssets::Points> MapftingAssets::GetJumpPosList(int solekey) {
    const auto link = GetJumpLink(solekey);
    if (!link) return std::nullopt;
    // A link without points gives an empty list, which differs from the nullopt given when there
    // is no link.
    return link->GetPosList();
}

engine::Vector3 MapftingAssets::GetTargetPos(int solekey) {
    const auto link = GetJumpLink(solekey);
    return link && link->end ? link->end->GetPosition() : engine::Vector3::Zero();
}

float MapftingAssets::BezierTime(int solekey, float curTime, float totalTime, float& y, float& z) {
    const auto link = GetJumpLink(solekey);
    // Without a link the zero point fills the return value and both output parameters, so y and z
    // are written on every call.
    const engine::Vector3 point =
        link ? link->BezierTime(curTime, totalTime, link->GetPosList()) : engine::Vector3::Zero();
    y = point.y;
    z = point.z;
    return point.x;
}

void MapftingAssets::ReleaseJumpLinks() {
    m_TotalJumpLinks.reset();
}

}  // namespace xgame::fight
