#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/world/Component.h"

namespace xgame {

/// Parks scene nodes by name under its own node, and destroys those that nobody fetches in time.
class SceneNodePool : public engine::Component {
public:
    struct SceneNodeInfo {
        static void Describe(engine::TypeBuilder<SceneNodeInfo>& type);

        engine::Ref<engine::SceneNode> sceneNode;
        double releaseTime = 0;
    };
    /// The oldest first.
    using Queue = std::vector<SceneNodeInfo>;
    using PoolMap = engine::OrderedMap<std::string, std::shared_ptr<Queue>>;

    static void Describe(engine::TypeBuilder<SceneNodePool>& type);

    /// The node that was parked first, still inactive and under the pool. Without one, `isCreate`
    /// makes an empty active node of that name.
    engine::Ref<engine::SceneNode> Get(const std::string& name, bool isCreate = false);
    /// The node must not be parked already.
    void Release(const engine::Ref<engine::SceneNode>& sceneNode, const std::string& name);
    void UnloadAll();

    bool ContainsKey(const std::string& name) const { return m_PoolMap.contains(name); }
    /// Only names with a parked node are kept, so this is the same question.
    bool HadRubbish(const std::string& name) const { return ContainsKey(name); }
    int GetTypeCount() const { return static_cast<int>(m_PoolMap.size()); }
    const PoolMap& GetPoolMap() const { return m_PoolMap; }

    /// Seconds of game time that a node may stay parked.
    float lifeTimeLength = 20;

private:
    void OnFrame() override;
    void OnDestroy() override { UnloadAll(); }

    void DestroyParkedBefore(double time);
    /// Forgets the name if its queue is empty. Returns the entry after it.
    PoolMap::iterator Tidy(PoolMap::iterator entry);

    PoolMap m_PoolMap;
    int m_FramesSinceSweep = 0;
};

}  // namespace xgame
