/*
 * Gets an effect instance by the quickest way open: from a pool, from a cached template, or by a
 * load that is polled each frame. `LoadRes` gives back the previous effect and picks the way, and
 * all three end in `OnLoadDone`, which subclasses extend. `sceneNode` is what scripts move: the
 * instance itself, or a placeholder with the instance beneath it. Recovery compares the two nodes
 * to know what goes to which pool.
 */
#include "fight/effects/EffectLoader.h"

#include "assets/AssetCache.h"
#include "assets/pools/GopManager.h"
#include "core/fight/FightCallUtil.h"
#include "core/nodes/EngineExtension.h"
#include "engine/base/Log.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "fight/assets/MapftLoadWait.h"
#include "fight/frame/FightRoots.h"

namespace xgame::fight {
namespace {

using engine::SceneNode;

SceneNodePool* TakePool(const std::string& name) {
    GopManager* pools = GopManager::Instance();
    return pools ? pools->TryGet(name) : nullptr;
}

void Park(const engine::Ref<SceneNode>& node, const std::string& poolName,
          const std::string& name) {
    if (SceneNodePool* pool = TakePool(poolName)) pool->Release(node, name);
}

engine::Ref<SceneNode> TakePlaceholder() {
    SceneNodePool* pool = TakePool(GopManager::Empty);
    auto placeholder = pool ? pool->Get(EffectLoader::kPlaceholder, true)
                            : SceneNode::Create(EffectLoader::kPlaceholder);
    placeholder->SetName(EffectLoader::kPlaceholder);
    return placeholder;
}

}  // namespace

void EffectLoader::Describe(engine::TypeBuilder<EffectLoader>& type) {
    type.Method<&EffectLoader::LoadRes>("LoadRes(path, parent)")
        .Method<&EffectLoader::Reset>("Reset");
}

EffectLoader::EffectLoader(FightContextPtr fight)
    : m_Fight(std::move(fight)), m_LayerNum(engine::Layers::Find("FightEffect")) {}

EffectLoader::~EffectLoader() = default;

void EffectLoader::LoadRes(const std::string& path, engine::Transform* parent) {
    if (path.empty()) return;
    m_IsDispose = false;
    // The same path keeps its instance or its pending load. Only a placed effect runs `OnLoadDone`
    // again; a pending one will do so when it arrives.
    if (path == m_CurPath) {
        if (transform) EngineExtension::SetParentOEx(*transform, parent);
        if (m_IsDone && m_EffectSceneNode) OnLoadDone(*m_EffectSceneNode);
        return;
    }
    if (sceneNode) {
        // The waits go first, so that a late result is not put beneath a placeholder that is back
        // in its pool.
        m_TotalLoader.Clear();
        RecoverEffectObject(m_OldBelongType);
    }
    m_IsDone = false;
    m_CurPath = path;

    const auto instance = TakeInstance(path, parent);
    const auto held = instance ? instance : TakePlaceholder();
    if (!instance) StartLoad(path, held);
    sceneNode = held;
    transform = &held->GetTransform();
    EngineExtension::SetParentOEx(*transform, parent);
    // Runs last, so that overrides find the node, its transform and its parent in place.
    if (instance) OnLoadDone(*instance);
}

engine::Ref<SceneNode> EffectLoader::TakeInstance(const std::string& path,
                                                  engine::Transform* parent) const {
    SceneNodePool* pool = TakePool(GetPoolName(m_BelongType));
    if (auto parked = pool ? pool->Get(path) : nullptr) return parked;
    return AssetManagement::AssetCache::InstantiateObject<SceneNode>(path, parent);
}

void EffectLoader::StartLoad(const std::string& path, const engine::Ref<SceneNode>& placeholder) {
    auto wait = std::make_shared<MapftLoadWait>(path, engine::TypeOf<SceneNode>());
    // The wait refers to the loader weakly; what keeps the loader alive while it polls is the
    // frame call below.
    const std::weak_ptr<EffectLoader> weak = engine::Share(*this);
    wait->onComplete = [weak, path, placeholder](const MapftLoadWait::Loader& loader) {
        if (const auto self = weak.lock()) self->OnLoaded(path, placeholder, loader);
    };
    m_TotalLoader.Add(std::move(wait));
    // One frame call serves all waits, so a loader already in the list is not added twice.
    if (updateNum != 0) return;
    // The list holds the loader while it polls, as it does for any object of the fight.
    const auto self = engine::Share(*this);
    updateNum = XGame::Fight::Util::FightFrameUtil::Instance().AddEvent(
        [self](float deltaTime, float time) { self->Update(deltaTime, time); }, false);
}

void EffectLoader::OnLoaded(const std::string& path, const engine::Ref<SceneNode>& placeholder,
                            const std::shared_ptr<AssetManagement::AssetInternalLoader>& loader) {
    // After a failed load `m_IsDone` stays false and the placeholder stays in place, still movable
    // by scripts.
    if (!placeholder || m_IsDispose || !loader || !loader->GetError().empty()) return;
    const auto instance = loader->Instantiate<SceneNode>(&placeholder->GetTransform());
    if (!instance) return engine::LogError("[Effect Loader] 实例化错误 " + path);
    // The instance itself is active, so whether it shows depends on the placeholder above it.
    instance->SetActive(true);
    EngineExtension::SetParentOEx(instance->GetTransform(), &placeholder->GetTransform());
    OnLoadDone(*instance);
}

void EffectLoader::Update(float, float) {
    m_TotalLoader.Poll();
    if (m_TotalLoader.IsEmpty()) RemoveFrame();
}

void EffectLoader::Dead() {
    if (!transform) return;
    EngineExtension::SetParentOEx(*transform, m_Fight->roots->GetEffectDead());
    if (sceneNode) sceneNode->SetActive(false);
}

void EffectLoader::Dispose() {
    RemoveFrame();
    m_TotalLoader.Clear();
    RecoverEffectObject(m_BelongType);
    // `Reset` runs after the recovery, when `sceneNode` and `transform` are already null.
    Reset();
    m_IsDispose = true;
    m_IsDone = false;
}

void EffectLoader::OnLoadDone(SceneNode& instance) {
    m_IsDone = true;
    m_EffectSceneNode = &instance;
    // Only the root's layer is compared: if it matches, the children keep the layers they have.
    if (m_LayerNum >= 0 && instance.GetLayer() != m_LayerNum)
        EngineExtension::SetLayer(instance.GetTransform(), m_LayerNum, true);
}

std::string EffectLoader::GetPoolName(int bType) const {
    return bType == 0 ? GopManager::RoleEffect : GopManager::Effect;
}

void EffectLoader::RecoverEffectObject(int btype) {
    if (!sceneNode) return;
    const bool isPlaceholder = sceneNode != m_EffectSceneNode;
    // An instance placed directly is parked alone. One that was loaded is parked together with its
    // placeholder, and during a pending load there is only the placeholder to park.
    if (m_IsDone && m_EffectSceneNode) Park(m_EffectSceneNode, GetPoolName(btype), m_CurPath);
    if (!m_IsDone || isPlaceholder) Park(sceneNode, GopManager::Empty, kPlaceholder);
    m_EffectSceneNode = nullptr;
    // Without a current path, the next `LoadRes` of the same effect places it anew instead of only
    // moving it.
    m_CurPath.clear();
    transform = nullptr;
    sceneNode = nullptr;
    m_IsDone = false;
}

}  // namespace xgame::fight
