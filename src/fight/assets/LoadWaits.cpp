/*
 * Keeps pending asset loads in a list and completes them by polling: Add wraps a path and its
 * completion in a MapftLoadWait, and Poll runs each wait's CheckDone and drops the wait once that
 * returns true.
 */
#include "fight/assets/LoadWaits.h"

#include "assets/AssetCache.h"

namespace xgame::fight {

void ReleaseCached(const engine::Ref<engine::Object>& object, float delay) {
    using AssetManagement::AssetCache;
    if (object && AssetCache::ContainsRawObject(object)) AssetCache::DestroyAsset(object, delay);
}

void LoadWaits::Add(const std::string& path, const engine::TypeInfo& type, int tag,
                    MapftLoadWait::Completion complete) {
    auto wait = std::make_shared<MapftLoadWait>(path, type);
    // Only RemoveTagged reads the tag here; the load itself ignores it.
    wait->type = tag;
    wait->onComplete = std::move(complete);
    m_Waits.Add(std::move(wait));
}

void LoadWaits::Poll() {
    // Each wait is a copy held through its own completion, which may clear the list.
    for (const Wait wait : m_Waits) {
        if (wait->CheckDone()) m_Waits.Remove(wait);
    }
}

void LoadWaits::RemoveTagged(int tag) {
    m_Waits.RemoveIf([tag](const Wait& wait) { return wait->type == tag; });
}

}  // namespace xgame::fight
