/*
 * Keeps one shared map from combined id to a reference to the anchor bone. Lookups go by id alone,
 * without the entity.
 */
#include "fight/entity/EntityHeadBarBones.h"

#include <unordered_map>

#include "engine/base/Immortal.h"
#include "engine/base/Ref.h"
#include "engine/world/Transform.h"

namespace xgame::fight {
namespace {

using Bones = std::unordered_map<std::string, engine::Ref<engine::Transform>>;

Bones& TotalBones() {
    return engine::Immortal<Bones>();
}

}  // namespace

void EntityHeadBarBones::AddItem(const std::string& combindId, engine::Transform* bone) {
    // `try_emplace` leaves an existing entry alone, so replacing an anchor takes a `RemoveItem`
    // first.
    TotalBones().try_emplace(combindId, bone);
}

void EntityHeadBarBones::RemoveItem(const std::string& combindId) {
    TotalBones().erase(combindId);
}

engine::Transform* EntityHeadBarBones::GetBone(const std::string& combindId) {
    const auto found = TotalBones().find(combindId);
    return found != TotalBones().end() ? found->second.Get() : nullptr;
}

}  // namespace xgame::fight
