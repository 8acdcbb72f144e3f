/*
 * Creates pools as components on child nodes of the registry's own node and finds them again by
 * name. Callers reach the registry through Instance and usually need only TryGet, which joins Get
 * and Create. A static flag, set when the registered instance is destroyed and never reset here,
 * makes Instance and TryGet give null from then on, so both results must be checked.
 */
#include "assets/pools/GopManager.h"

#include <algorithm>

#include "core/Service.h"
#include "core/XLogger.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

void GopManager::Describe(engine::TypeBuilder<GopManager>& type) {
    // Scripts see the constant's name but get its value: "Effect" gives "EffectGmObj", and the
    // pool is registered under the latter.
    type.Property<&Empty>("Empty")
        .Property<&FightText>("FightText")
        .Property<&Effect>("Effect")
        .Property<&RoleEffect>("RoleEffect")
        .Property<&HPBar>("HPBar")
        .Property<&Avatar>("Avatar")
        .Property<&AvatarEffect>("AvatarEffect")
        .Property<&GUIAvatarScene>("GUIAvatarScene")
        .Property<&GUIAvatarRoot>("GUIAvatarRoot")
        .Property<&SkinPreview>("SkinPreview")
        .Property<&MirrorScence>("MirrorScence")
        .Property<&UIPresetLoader>("UIPresetLoader")
        .Property<&Instance>("Instance")
        .Method<&GopManager::Create>("Create(poolName)")
        .Method<&GopManager::Get>("Get(poolName)")
        .Method<&GopManager::TryGet>("TryGet(poolName)")
        .Method<&GopManager::ClearAll>("ClearAll(ignores)")
        .Property<&GopManager::GetAllPool>("allPool");
}

GopManager* GopManager::Instance() {
    return s_IsOnDestroy ? nullptr : &Service<GopManager>::Get({"GopManager"});
}

SceneNodePool* GopManager::Create(const std::string& poolName) {
    if (poolName.empty()) {
        XLogger::ERROR("GopManager::Create()  poolName=null");
        return nullptr;
    }
    // An entry whose reference gives null counts as free, and the assignment below then replaces
    // it.
    if (Get(poolName)) {
        XLogger::ErrorFormat("GopManager::Create()  poolName = {0} already exist", poolName);
        return nullptr;
    }
    auto& pool =
        engine::SceneNode::Create(poolName, &GetTransform())->AddComponent<SceneNodePool>();
    m_AllPool[poolName] = pool;
    return &pool;
}

SceneNodePool* GopManager::Get(const std::string& poolName) const {
    const auto found = m_AllPool.find(poolName);
    return found != m_AllPool.end() ? found->second.Get() : nullptr;
}

SceneNodePool* GopManager::TryGet(const std::string& poolName) {
    // Needed besides the check in Instance, because a caller may still hold a pointer it got
    // earlier.
    if (s_IsOnDestroy) return nullptr;
    SceneNodePool* pool = Get(poolName);
    return pool ? pool : Create(poolName);
}

void GopManager::ClearAll(const std::optional<std::vector<std::string>>& ignores) {
    for (const auto& [name, pool] : m_AllPool) {
        // Without a list, or with an empty one, every live pool is emptied. The pools themselves
        // stay registered and usable.
        if (pool && (!ignores || std::ranges::count(*ignores, name) == 0)) pool->UnloadAll();
    }
}

void GopManager::OnDestroy() {
    // Destroying some other instance must not close the registry that is in use.
    if (Service<GopManager>::Find() == this) s_IsOnDestroy = true;
}

}  // namespace xgame
