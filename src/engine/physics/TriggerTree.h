#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/base/FunctionRef.h"

namespace engine {

class ColliderBody;

/// The triggers in the world, in a tree of their own beside Bullet's, so that a controller looking
/// for the triggers it touches passes no solid collider and no other controller: its look costs
/// what lies near it among the triggers alone. Only the physics world's source sees it.
class TriggerTree {
public:
    TriggerTree() = default;
    TriggerTree(const TriggerTree&) = delete;
    TriggerTree& operator=(const TriggerTree&) = delete;

    /// Files the body under the box, or moves it there.
    void Place(ColliderBody& body, const btVector3& min, const btVector3& max);
    /// Does nothing for a body that is not filed.
    void Remove(ColliderBody& body);

    /// Each body filed under a box that meets this one. `visit` must not change the tree.
    void ForEachMeeting(const btVector3& min, const btVector3& max,
                        FunctionRef<void(ColliderBody&)> visit) const;

private:
    btDbvt m_Tree;
};

}  // namespace engine
