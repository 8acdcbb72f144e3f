/*
 * Owns the single fight object and connects its scene root, its record of roots and the context
 * handed to the fight's objects. Shared() builds it on first use. The constructor gives FightRoots
 * a way to reach Root() and puts the same FightRoots into the context, so both see the same nodes.
 * AwakeFight then makes the driver and its roots, starts the driver and tunes collisions and
 * pools, while AwakeEntity makes the entity roots separately. The getters for the driver and the
 * roots keep nothing here and ask FightRoots each time.
 */
#include "fight/MapFtingPro.h"

#include "assets/pools/GopManager.h"
#include "core/nodes/EngineExtension.h"
#include "engine/base/Immortal.h"
#include "engine/device/Device.h"
#include "engine/physics/Physics.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "fight/agents/ETBoundAgent.h"
#include "fight/assets/MapftingAssets.h"
#include "fight/assets/MapftingEffectsAssets.h"
#include "fight/debug/FightDebugDraw.h"
#include "fight/frame/FightProgram.h"
#include "fight/frame/FightRoots.h"
#include "scene/avatar/XAvatar.h"

namespace xgame::fight {
namespace {

/// Seconds that the fight's pools keep a parked object.
struct PoolLifetimes {
    float roleEffect;
    float effect;
    float avatar;
};

// The short lifetimes need all three conditions: an iOS device, a model starting with "iPhone",
// and at most 1024 of memory. Such a phone reporting 1024 gets 10, 5 and 5 seconds, and the same
// phone reporting 1025 gets 300, 20 and 20.
PoolLifetimes LifetimesForDevice() {
    const engine::Device& device = engine::Device::Get();
    const bool isSmallPhone = device.platform == engine::Platform::iOS &&
                              device.model.starts_with("iPhone") && device.memorySize <= 1024;
    return isSmallPhone ? PoolLifetimes{10, 5, 5} : PoolLifetimes{300, 20, 20};
}

// Does nothing when there is no pool manager or no pool of that name, so a fight can start before
// its pools exist.
void SetLifetime(const char* poolName, float seconds) {
    GopManager* pools = GopManager::Instance();
    SceneNodePool* pool = pools ? pools->TryGet(poolName) : nullptr;
    if (pool) pool->lifeTimeLength = seconds;
}

}  // namespace

void MapFtingPro::Describe(engine::TypeBuilder<MapFtingPro>& type) {
    using M = MapFtingPro;
    // The quoted names are what scripts use, so they keep their spelling even where it is odd.
    // Reading "instance" goes through Shared() and therefore makes the fight if there is none yet.
    // Of the properties, "fightProgram" alone has a setter.
    type.Property<&M::Shared>("instance")
        .Property<&M::GetFightProgram, &M::SetFightProgram>("fightProgram")
        .Property<&M::GetEntityFllowPart>("entityFllowPart")
        .Property<&M::GetEntityParent>("entityParent")
        .Property<&M::GetEntityDead>("entityDead")
        .Property<&M::GetEffectParent>("effectParent")
        .Property<&M::GetEffectDead>("effectDead")
        .Property<&M::GetBuffParent>("buffParent")
        .Property<&M::GetBuffDead>("buffDead")
        .Method<&M::AwakeFight>("AwakeFight")
        .Method<&M::AwakeEntity>("AwakeEntity");
}

MapFtingPro& MapFtingPro::Instance() {
    return *Shared();
}

std::shared_ptr<MapFtingPro> MapFtingPro::Shared() {
    auto& made = engine::Immortal<std::shared_ptr<MapFtingPro>>();
    if (!made) {
        // The constructor is private, so std::make_shared could not call it. The slot is filled
        // before Root() runs, so a call to Shared() from within Root() finds this object and does
        // not make a second one.
        made.reset(new MapFtingPro());
        made->Root();
    }
    return made;
}

MapFtingPro::MapFtingPro()
    : m_Roots(std::make_shared<FightRoots>([this]() -> engine::Transform& { return Root(); })) {
    auto context = std::make_shared<FightContext>();
    context->roots = m_Roots;
    context->pools = &GopManager::Instance;
    // The context takes the addresses of the static references, not their present values, so its
    // readers follow later changes of the focus target and the main avatar.
    context->playerNode = &ETBoundAgent::s_FocusTarget;
    context->playerAvatar = &XAvatar::s_Main;
    m_Context = std::move(context);
}

engine::Transform& MapFtingPro::Root() {
    // Also true after the node was destroyed. The new node then needs the same setup as the first:
    // it must survive scene loads and carry its own MapftingAssets.
    if (!m_Root) {
        const auto node = engine::SceneNode::Create("MapFtingPro");
        node->KeepAcrossLoads();
        node->AddComponent<MapftingAssets>();
        m_Root = &node->GetTransform();
    }
    return *m_Root;
}

void MapFtingPro::AwakeFight() {
    // Must come first, since the next line uses the driver without testing it for null.
    m_Roots->MakeFightRoots();
    m_Roots->GetDriver()->AwakeUpdate();
    KeepEntitiesApart();
    const PoolLifetimes lifetimes = LifetimesForDevice();
    SetLifetime(GopManager::RoleEffect, lifetimes.roleEffect);
    SetLifetime(GopManager::Effect, lifetimes.effect);
    SetLifetime(GopManager::Avatar, lifetimes.avatar);
}

// Entities pass through one another and through undecorated scenery; floors and walls stop them.
void MapFtingPro::KeepEntitiesApart() {
    const int entity = engine::Layers::Find("Entity");
    // A negative index means the project has no "Entity" layer; without this return it would be
    // passed to the physics as a layer.
    if (entity < 0) return;
    engine::Physics::IgnoreLayerCollision(entity, entity, true);
    engine::Physics::IgnoreLayerCollision(entity, engine::Layers::Find("Default"), true);
}

void MapFtingPro::AwakeEntity() {
    m_Roots->MakeEntityRoots();
}

std::shared_ptr<MapftingEffectsAssets> MapFtingPro::GetSceneEffects() {
    const std::shared_ptr<MapftingEffectsAssets>& effects = MapftingEffectsAssets::Instance();
    // The context is handed over on each call, before anyone gets the object, so the effects
    // cannot be fetched here without a fight. Instance() makes the fight if needed.
    effects->SetFight(Instance().GetContext());
    return effects;
}

FightDebugDraw* MapFtingPro::GetDebugDraw() {
    return FightDebugDraw::Instance(Instance().GetFightProgram());
}

FightProgram* MapFtingPro::GetFightProgram() const {
    return m_Roots->GetDriver();
}

void MapFtingPro::SetFightProgram(FightProgram* driver) {
    m_Roots->SetDriver(driver);
}

engine::Transform* MapFtingPro::GetEntityFllowPart() const {
    return m_Roots->GetFollowPartParent();
}

engine::Transform* MapFtingPro::GetBuffParent() const {
    return m_Roots->GetBuffParent();
}

engine::Transform* MapFtingPro::GetEntityParent() const {
    return m_Roots->GetEntityParent();
}

engine::Transform* MapFtingPro::GetEntityDead() const {
    return m_Roots->GetEntityDead();
}

engine::Transform* MapFtingPro::GetEffectParent() const {
    return m_Roots->GetEffectParent();
}

engine::Transform* MapFtingPro::GetEffectDead() const {
    return m_Roots->GetEffectDead();
}

engine::Transform* MapFtingPro::GetBuffDead() const {
    return m_Roots->GetBuffDead();
}

}  // namespace xgame::fight
