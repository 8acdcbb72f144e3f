/*
 * Places effects for one entity and tracks them by key. LoadEtfRes takes an instance from the pool
 * and finishes at once, or starts a load that ends in OnLoaded when Update polls it; both ways go
 * through Place and Keep. A key that is not repeatable is in m_Loading while its load is pending
 * and in m_TotalEffects once placed, and these two together prevent a second placement. Removal
 * and Reset drop pending loads before they return instances to the pool.
 */
#include "fight/agents/EtEffectAgent.h"

#include <stdexcept>

#include "assets/AssetUtility.h"
#include "assets/pools/GopManager.h"
#include "assets/pools/SceneNodePool.h"
#include "core/nodes/EngineExtension.h"
#include "core/quality/ETQualityAgent.h"
#include "core/quality/QualityManager.h"
#include "core/quality/XEffectVisible.h"
#include "engine/base/Log.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "fight/assets/MapftLoadWait.h"
#include "fight/effects/EffectQuality.h"
#include "fight/frame/FightRoots.h"

namespace xgame::fight {
namespace {

using AssetManagement::AssetInternalLoader;
using engine::SceneNode;
using engine::Transform;

constexpr const char* kRepeatSeparator = "__";

SceneNodePool* TakeEffectPool(const FightContext& fight) {
    GopManager* pools = fight.GetPools();
    return pools ? pools->TryGet(GopManager::Effect) : nullptr;
}

}  // namespace

/// One placed effect.
struct EtEffectAgent::EtEffect {
    // The asset name, under which the instance is pooled. It differs from `etkey` for repeatable
    // requests alone.
    std::string path;
    std::string etkey;
    // Null until the load is in, and tests false once the instance has been destroyed, for
    // instance along with its bone.
    engine::Ref<SceneNode> sceneNode;
};

/// What a pending load places once it is in.
struct EtEffectAgent::Request {
    Effect effect;
    engine::Ref<Transform> parent;
    bool worldSpace = false;
    XGame::ActionX<> compleFun;
};

void EtEffectAgent::Describe(engine::TypeBuilder<EtEffectAgent>& type) {
    using A = EtEffectAgent;
    type.Field<&A::layerNum>("layerNum")
        .Field<&A::belongType>("m_belongType")
        .Method<&A::LoadEtfRes>("LoadEtfRes(path, boneObje, compleFun, worldSpace, breapt)")
        .Method<&A::GetEffect>("GetEffect(key)")
        .Method<&A::RemoveEtfRes>("RemoveEtfRes(etKey)")
        .Method<&A::RePlay>("RePlay(etKey)")
        .Method<&A::Update>("Update")
        .Method<&A::Reset>("Reset")
        .Method<&A::Clean>("Clean");
}

// The pool is found through m_Fight because the parameter has been moved from by then. This relies
// on m_Fight being declared before m_EtPools.
EtEffectAgent::EtEffectAgent(FightContextPtr fight, Transform& trans)
    : layerNum(engine::Layers::Find("FightEffect")),
      m_Fight(std::move(fight)),
      m_Mtransform(&trans),
      m_EtPools(TakeEffectPool(*m_Fight)) {}

EtEffectAgent::~EtEffectAgent() = default;

std::string EtEffectAgent::LoadEtfRes(const std::string& path, Transform* boneObje,
                                      XGame::ActionX<> compleFun, bool worldSpace, bool breapt) {
    // Scripts may drop the agent from inside the callback.
    const auto self = engine::Share(*this);
    // Comes before any bookkeeping, so that when it throws no key is left marked as loading.
    Transform* parent = ParentFor(boneObje, worldSpace);
    std::string key = path;
    if (breapt) {
        // With the counter at 0, "hit" becomes "hit__1", then "hit__2". Such keys are unique
        // within the agent, so they skip the duplicate check and m_Loading.
        key += kRepeatSeparator + std::to_string(++m_EtCount);
    } else {
        if (m_Loading.contains(key) || ServePlaced(key, compleFun)) return key;
        m_Loading.insert(key);
    }

    const auto effect = std::make_shared<EtEffect>(EtEffect{path, key, nullptr});
    // This only logs. The request goes on to the pool and the loader, and OnLoaded drops it if the
    // load fails.
    if (path.empty() || !AssetManagement::AssetUtility::Contains(path))
        engine::LogInfo("[Entity Effect Loader] -> 资源不存在  " + path);
    const auto parked = m_EtPools ? m_EtPools->Get(path) : nullptr;
    if (!parked) {
        StartLoad(std::make_shared<Request>(Request{effect, parent, worldSpace, compleFun}));
        return key;
    }
    effect->sceneNode = parked;
    Place(*parked, parent, worldSpace);
    m_Loading.erase(key);
    // On this path the callback runs before LoadEtfRes returns and before the effect is kept, so
    // GetEffect does not yet find this instance from inside it. OnLoaded keeps first and calls
    // afterwards.
    compleFun.CallEachGuarded();
    Keep(effect);
    return key;
}

// Without the entity only a bone can carry an effect.
Transform* EtEffectAgent::ParentFor(Transform* boneObje, bool worldSpace) const {
    // World space takes precedence over a bone that is passed along. It needs the entity even so,
    // because Place reads its position.
    if (worldSpace) {
        if (!m_Mtransform) throw std::logic_error("the entity's effects have been cleaned");
        return m_Fight->roots->GetEffectParent();
    }
    if (boneObje) return boneObje;
    if (!m_Mtransform) throw std::logic_error("the entity's effects have been cleaned");
    return m_Mtransform.Get();
}

// A key whose instance died with its bone is forgotten, and placed anew.
bool EtEffectAgent::ServePlaced(const std::string& key, const XGame::ActionX<>& compleFun) {
    const Effect* placed = m_TotalEffects.Find(key);
    if (!placed) return false;
    // A copy of the shared pointer, since the callback below may remove the key and with it the
    // map's entry.
    const Effect effect = *placed;
    if (!effect->sceneNode) {
        m_TotalEffects.Remove(key);
        return false;
    }
    effect->sceneNode->SetActive(true);
    compleFun.CallEachGuarded();
    return true;
}

void EtEffectAgent::StartLoad(const std::shared_ptr<Request>& request) {
    auto wait = std::make_shared<MapftLoadWait>(request->effect->path, engine::TypeOf<SceneNode>());
    // RemoveEtfRes finds the pending wait by this key.
    wait->keys = request->effect->etkey;
    const std::weak_ptr<EtEffectAgent> weak = engine::Share(*this);
    wait->onComplete = [weak, request](const MapftLoadWait::Loader& loader) {
        if (const auto self = weak.lock()) self->OnLoaded(*request, loader);
    };
    m_TotalLoader.Add(std::move(wait));
}

void EtEffectAgent::OnLoaded(const Request& request,
                             const std::shared_ptr<AssetInternalLoader>& loader) {
    // Cleared before any of the early returns, so that after a failed load the key can be
    // requested again.
    m_Loading.erase(request.effect->etkey);
    // Dropped once the entity is gone, or the bone it was asked for.
    const bool parentGone = request.parent.GetBlock() && !request.parent;
    if (!m_Mtransform || parentGone) return;
    if (!loader || !loader->GetError().empty()) return;
    const auto instance = loader->Instantiate<SceneNode>(request.parent.Get());
    if (!instance) return;
    Place(*instance, request.parent.Get(), request.worldSpace);
    request.effect->sceneNode = instance;
    Keep(request.effect);
    request.compleFun.CallEachGuarded();
}

void EtEffectAgent::Place(SceneNode& instance, Transform* parent, bool worldSpace) const {
    Transform& placed = instance.GetTransform();
    EngineExtension::SetParentOEx(placed, parent);
    // Set after the parent, and read once: a loaded effect appears where the entity stands when
    // the load completes, not where it stood at the request, and does not move with it afterwards.
    if (worldSpace) placed.SetPosition(m_Mtransform->GetPosition());
    instance.SetActive(true);
    // A negative layer leaves the instance's own layers alone.
    if (layerNum >= 0) EngineExtension::SetLayer(placed, layerNum, true);
    OnLoadDone(instance);
}

// A request for the same key from inside a callback may have placed it already: the later
// instance is surplus and goes back to the pool.
void EtEffectAgent::Keep(const Effect& effect) {
    // Say a request for "hit" takes instance A from the pool and its callback requests "hit"
    // again, placing B. B is kept first, so A is parked when the outer call gets here. An entry
    // whose instance is destroyed is simply replaced.
    const Effect* placed = m_TotalEffects.Find(effect->etkey);
    if (placed && (*placed)->sceneNode) return Park(*effect);
    m_TotalEffects.Set(effect->etkey, effect);
}

void EtEffectAgent::Park(const EtEffect& effect) const {
    // Released by path, not by key, so "hit__1" and "hit__2" both go back under "hit" and can
    // serve any later request for it.
    if (effect.sceneNode && m_EtPools) m_EtPools->Release(effect.sceneNode, effect.path);
}

void EtEffectAgent::OnLoadDone(SceneNode& instance) const {
    // Worked out at placement, so a later change of `belongType` does not affect effects already
    // placed.
    const int level = EffectQuality::GetShowLevel(belongType, QualityManager::GetCurrentLevelInt());
    if (auto* visible = instance.GetComponentInChildren<XEffectVisible>()) {
        visible->entityType = belongType;
        visible->UpdateQuality(level);
    }
    // A pooled instance may already carry this component from an earlier use, so its belong type
    // is written anew each time.
    auto& agent = instance.GetOrAddComponent<XGame::Fight::ETQualityAgent>();
    agent.belongType = belongType;
    agent.ShowByQuality(level, false);
}

engine::Ref<SceneNode> EtEffectAgent::GetEffect(const std::string& key) const {
    const Effect* placed = m_TotalEffects.Find(key);
    return placed ? (*placed)->sceneNode : nullptr;
}

void EtEffectAgent::RemoveEtfRes(const std::string& etKey) {
    // The pending load goes first, so it cannot place the effect after its removal. Keys are
    // compared whole: removing "hit" leaves "hit__1" alone.
    m_TotalLoader.RemoveIf([&](const Wait& wait) { return wait->keys == etKey; });
    m_Loading.erase(etKey);
    const Effect* placed = m_TotalEffects.Find(etKey);
    if (!placed) return;
    const Effect effect = *placed;
    m_TotalEffects.Remove(etKey);
    Park(*effect);
}

void EtEffectAgent::RePlay(const std::string& etKey) {
    const auto instance = GetEffect(etKey);
    // Does nothing for a key that is unknown, still loading or whose instance is destroyed.
    if (!instance) return;
    instance->SetActive(false);
    instance->SetActive(true);
}

void EtEffectAgent::Update() {
    // Holds the agent until polling ends, because a completion callback may drop the last other
    // reference.
    const auto self = engine::Share(*this);
    m_TotalLoader.Poll();
}

void EtEffectAgent::Reset() {
    m_TotalLoader.Clear();
    // The effects are copied out and the tables emptied before anything is parked, so no key
    // refers to an instance already back in the pool. m_EtCount is not reset, so repeatable keys
    // go on counting from where they were.
    std::vector<Effect> placed;
    for (const auto& [key, effect] : m_TotalEffects) placed.push_back(effect);
    m_TotalEffects.Clear();
    m_Loading.clear();
    for (const Effect& effect : placed) Park(*effect);
}

void EtEffectAgent::Clean() {
    Reset();
    // From here on ParentFor throws for requests that need the entity, and OnLoaded places
    // nothing.
    m_Mtransform = nullptr;
}

}  // namespace xgame::fight
