/*
 * Holds the registered bars by their node's instance id and passes the frame step on to them.
 * Creating the single instance also installs the hook through which the fight driver calls
 * `UpdateEx`. Nothing is passed on until `Start`, though bars can be added before that.
 */
#include "fight/headbars/EntityHeadManager.h"

#include <vector>

#include "engine/base/Immortal.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "fight/frame/FightProgram.h"
#include "fight/headbars/EntityHead.h"

namespace xgame::fight {

namespace {

void UpdateBars(float deltaTime, float time) {
    EntityHeadManager::Instance().UpdateEx(deltaTime, time);
}

int KeyOf(const EntityHead& bar) {
    return bar.GetNode().GetInstanceID();
}

}  // namespace

void EntityHeadManager::Describe(engine::TypeBuilder<EntityHeadManager>& type) {
    type.Property<&EntityHeadManager::Shared>("instance")
        .Field<&EntityHeadManager::m_Start>("b_start")
        .Method<&EntityHeadManager::Start>("Start")
        .Method<&EntityHeadManager::Stop>("Stop")
        .Method<&EntityHeadManager::UpdateEx>("UpdateEx(deltaTime, time)")
        .Method<&EntityHeadManager::AddItem>("AddItem(bar)")
        .Method<&EntityHeadManager::RemoveItem>("RmoveItem(bar)")
        .Method<&EntityHeadManager::RemoveAll>("RemoveAll");
}

EntityHeadManager& EntityHeadManager::Instance() {
    return *Shared();
}

std::shared_ptr<EntityHeadManager> EntityHeadManager::Shared() {
    auto& made = engine::Immortal<std::shared_ptr<EntityHeadManager>>();
    if (!made) {
        // The constructor is private, so `std::make_shared` could not reach it.
        made.reset(new EntityHeadManager());
        FightProgram::GetHooks().updateHeadBars = &UpdateBars;
    }
    return made;
}

void EntityHeadManager::UpdateEx(float deltaTime, float time) {
    if (!m_Start) return;
    for (const auto& [id, bar] : m_TotalBars) {
        // A reference may have become empty while its entry remains; such entries are skipped here
        // and dropped by `RemoveAll`.
        if (bar) bar->UpdateEx(deltaTime, time);
    }
}

void EntityHeadManager::AddItem(EntityHead* bar) {
    if (!bar) return;
    const int key = KeyOf(*bar);
    if (!m_TotalBars.Contains(key)) m_TotalBars.Set(key, bar);
}

// Removal goes by node, not by pointer: the entry for the bar's node goes, whichever bar
// registered it.
void EntityHeadManager::RemoveItem(EntityHead* bar) {
    if (bar) m_TotalBars.Remove(KeyOf(*bar));
}

void EntityHeadManager::RemoveAll() {
    // The ids are collected first so that the map is not changed while it is being walked.
    std::vector<int> needRemoves;
    for (const auto& [id, bar] : m_TotalBars) {
        if (!bar || bar->belongType != 0) needRemoves.push_back(id);
    }
    for (const int id : needRemoves) m_TotalBars.Remove(id);
}

}  // namespace xgame::fight
