/*
 * Parks released nodes in one queue per name and hands them out again, the oldest first. Release
 * appends with the current time, so each queue stays sorted by age, and the sweep can stop at the
 * first node that is young enough. A name stays in the map only while its queue holds something;
 * Tidy keeps that rule after each removal. The queues themselves are borrowed from a shared list
 * pool and go back to it when empty.
 */
#include "assets/pools/SceneNodePool.h"

#include <limits>

#include "assets/AssetCache.h"
#include "core/pools/Pool.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"

namespace xgame {
namespace {

using AssetManagement::AssetCache;
using engine::Ref;
using engine::SceneNode;
using QueuePool = ListPool<SceneNodePool::SceneNodeInfo>;

constexpr int kFramesBetweenSweeps = 60;

void Discard(const Ref<SceneNode>& node) {
    // Instances that the asset cache knows must be destroyed through it; other nodes go straight
    // to the engine.
    AssetCache::ContainsInstanceObject(node) ? AssetCache::DestroyAsset(node)
                                             : engine::Destroy(node);
}

}  // namespace

void SceneNodePool::SceneNodeInfo::Describe(engine::TypeBuilder<SceneNodeInfo>& type) {
    type.Property<&SceneNodeInfo::sceneNode>("p_SceneNode")
        .Property<&SceneNodeInfo::releaseTime>("p_ReleaseTime");
}

void SceneNodePool::Describe(engine::TypeBuilder<SceneNodePool>& type) {
    type.Method<&SceneNodePool::Get>("Get(name, isCreate)", false)
        .Method<&SceneNodePool::Release>("Release(sceneNode, name)")
        .Method<&SceneNodePool::UnloadAll>("UnloadAll")
        .Method<&SceneNodePool::ContainsKey>("ContainsKey(name)")
        .Method<&SceneNodePool::HadRubbish>("HadRubbish(name)")
        .Property<&SceneNodePool::GetTypeCount>("typeCount")
        .Property<[](SceneNodePool& self) {
            engine::OrderedMap<std::string, Queue> queues;
            // Scripts get copies of the queues, so changing them does not disturb the pool.
            for (const auto& [name, queue] : self.m_PoolMap) queues[name] = *queue;
            return queues;
        }>("poolMap")
        .Field<&SceneNodePool::lifeTimeLength>("lifeTimeLength");
}

Ref<SceneNode> SceneNodePool::Get(const std::string& name, bool isCreate) {
    Ref<SceneNode> node;
    if (const auto entry = m_PoolMap.find(name); entry != m_PoolMap.end()) {
        // Someone may have destroyed a node while it was parked.
        for (Queue& queue = *entry->second; !node && !queue.empty(); queue.erase(queue.begin())) {
            // The loop's step erases this entry whether or not the node is alive, so a fetched
            // node is no longer parked.
            node = queue.front().sceneNode;
        }
        // May erase the entry, so the iterator must not be used after this.
        Tidy(entry);
    }
    if (node) return node;
    return isCreate ? SceneNode::Create(name) : nullptr;
}

void SceneNodePool::Release(const Ref<SceneNode>& sceneNode, const std::string& name) {
    if (!sceneNode) return;
    // A pool that is going down takes no more nodes, and a node that is going down must not be
    // handed out later.
    if (IsBeingDestroyed() || sceneNode->IsBeingDestroyed()) return Discard(sceneNode);
    sceneNode->SetActive(false);
    sceneNode->GetTransform().SetParent(&GetTransform());
    auto& queue = m_PoolMap[name];
    // The look-up above creates a null queue for a new name. It must be filled at once, since the
    // other methods dereference every entry.
    if (!queue) queue = QueuePool::Get();
    queue->push_back({sceneNode, engine::Time::Now()});
}

void SceneNodePool::UnloadAll() {
    // Every finite release time is less than infinity, so no node is kept.
    DestroyParkedBefore(std::numeric_limits<double>::infinity());
}

void SceneNodePool::OnFrame() {
    // A sweep runs on every 60th frame, so a node can outstay its lifetime by some frames.
    if (++m_FramesSinceSweep < kFramesBetweenSweeps) return;
    m_FramesSinceSweep = 0;
    // With a lifetime of 20 at time 100 the limit is 80: a node parked at 79 is destroyed, one
    // parked at 80 stays.
    DestroyParkedBefore(engine::Time::Now() - lifeTimeLength);
}

void SceneNodePool::DestroyParkedBefore(double time) {
    // Tidy does the stepping, because erasing an emptied entry would invalidate an iterator
    // advanced in the usual way.
    for (auto entry = m_PoolMap.begin(); entry != m_PoolMap.end(); entry = Tidy(entry)) {
        Queue& queue = *entry->second;
        auto kept = queue.begin();
        for (; kept != queue.end() && kept->releaseTime < time; ++kept) Discard(kept->sceneNode);
        queue.erase(queue.begin(), kept);
    }
}

SceneNodePool::PoolMap::iterator SceneNodePool::Tidy(PoolMap::iterator entry) {
    if (!entry->second->empty()) return std::next(entry);
    // The queue must be given back before the erase, which destroys the entry that holds it.
    QueuePool::Release(entry->second);
    return m_PoolMap.erase(entry);
}

}  // namespace xgame
