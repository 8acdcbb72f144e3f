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
#include "fight/FightProgram.h"
#include "fight/assets/MapftingAssets.h"

namespace xgame::XGame::Mapfting {
namespace {

/// Seconds that the fight's pools keep a parked object.
struct PoolLifetimes {
    float roleEffect;
    float effect;
    float avatar;
};

PoolLifetimes LifetimesForDevice() {
    const engine::Device& device = engine::Device::Get();
    const bool isSmallPhone = device.platform == engine::Platform::iOS &&
                              device.model.starts_with("iPhone") && device.memorySize <= 1024;
    return isSmallPhone ? PoolLifetimes{10, 5, 5} : PoolLifetimes{300, 20, 20};
}

void SetLifetime(const char* poolName, float seconds) {
    GopManager* pools = GopManager::Instance();
    SceneNodePool* pool = pools ? pools->TryGet(poolName) : nullptr;
    if (pool) pool->lifeTimeLength = seconds;
}

}  // namespace

void MapFtingPro::Describe(engine::TypeBuilder<MapFtingPro>& type) {
    type.Property<&MapFtingPro::Shared>("instance")
        .Field<&MapFtingPro::fightProgram>("fightProgram")
        .Property<&MapFtingPro::GetEntityFllowPart>("entityFllowPart")
        .Property<&MapFtingPro::GetEntityParent>("entityParent")
        .Property<&MapFtingPro::GetEntityDead>("entityDead")
        .Property<&MapFtingPro::GetEffectParent>("effectParent")
        .Property<&MapFtingPro::GetEffectDead>("effectDead")
        .Property<&MapFtingPro::GetBuffParent>("buffParent")
        .Property<&MapFtingPro::GetBuffDead>("buffDead")
        .Method<&MapFtingPro::AwakeFight>("AwakeFight")
        .Method<&MapFtingPro::AwakeEntity>("AwakeEntity");
}

MapFtingPro& MapFtingPro::Instance() {
    return *Shared();
}

std::shared_ptr<MapFtingPro> MapFtingPro::Shared() {
    auto& made = engine::Immortal<std::shared_ptr<MapFtingPro>>();
    if (!made) {
        made.reset(new MapFtingPro());
        made->Root();
    }
    return made;
}

engine::Transform& MapFtingPro::Root() {
    if (!mtransfrom) {
        const auto node = engine::SceneNode::Create("MapFtingPro");
        node->KeepAcrossLoads();
        node->AddComponent<Scene::MapftingAssets>();
        mtransfrom = &node->GetTransform();
    }
    return *mtransfrom;
}

engine::Ref<engine::Transform> MapFtingPro::MakeRoot(const std::string& name) {
    auto& made = engine::SceneNode::Create(name)->GetTransform();
    EngineExtension::SetParentOEx(made, &Root());
    return &made;
}

void MapFtingPro::AwakeFight() {
    const auto driverRoot = MakeRoot("FightProgram");
    fightProgram = &driverRoot->GetNode().AddComponent<Fight::FightProgram>();
    mEffectParent = MakeRoot("Effects");
    mEffectDead = MakeRoot("DeadEfct");
    mBuffParent = MakeRoot("Buffes");
    mBuffDead = MakeRoot("DeadBff");
    fightProgram->AwakeUpdate();
    KeepEntitiesApart();
    const PoolLifetimes lifetimes = LifetimesForDevice();
    SetLifetime(GopManager::RoleEffect, lifetimes.roleEffect);
    SetLifetime(GopManager::Effect, lifetimes.effect);
    SetLifetime(GopManager::Avatar, lifetimes.avatar);
}

// Entities pass through one another and through undecorated scenery; floors and walls stop them.
void MapFtingPro::KeepEntitiesApart() {
    const int entity = engine::Layers::Find("Entity");
    if (entity < 0) return;
    engine::Physics::IgnoreLayerCollision(entity, entity, true);
    engine::Physics::IgnoreLayerCollision(entity, engine::Layers::Find("Default"), true);
}

void MapFtingPro::AwakeEntity() {
    mentityParent = MakeRoot("Entities");
    poolentityParent = MakeRoot("DeadEty");
}

engine::Transform* MapFtingPro::GetEntityFllowPart() {
    if (!mentityFlloPartParent) mentityFlloPartParent = MakeRoot("EntityFllows");
    return mentityFlloPartParent.Get();
}

engine::Transform* MapFtingPro::GetBuffParent() {
    if (!mBuffParent) mBuffParent = MakeRoot("buffes");
    return mBuffParent.Get();
}

}  // namespace xgame::XGame::Mapfting
