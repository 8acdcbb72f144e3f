#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <btBulletCollisionCommon.h>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

/// A collider's side in Bullet: its object and shape. Only this folder's sources see it.
class ColliderBody {
public:
    /// The sizes below which a shape is taken to be this thin, and beyond which a place is taken
    /// to be out of the world.
    static constexpr float kMinExtent = 1e-3f;
    static constexpr float kMaxCoordinate = 1e6f;

    /// What `Place` did.
    enum class Placement { Out, Moved, Reshaped };

    explicit ColliderBody(Collider& owner);

    static Collider& OwnerOf(const btCollisionObject& object) {
        return *static_cast<Collider*>(object.getUserPointer());
    }

    /// Places the object where the node is, rebuilding its shape first for a new scale or after
    /// `Invalidate`. Out when the node's placement is not finite, or there is nothing to collide.
    Placement Place();
    /// The collider's shape has changed.
    void Invalidate();

    Collider& owner;
    bool isInWorld = false;
    bool isMoved = false;
    /// A character controller's, which the world looks up its triggers for.
    bool isMover = false;
    /// Its places in the world's lists of moved colliders and of controllers, while it is in them:
    /// so that it leaves them without a search.
    std::size_t movedIndex = 0;
    std::size_t moverIndex = 0;
    /// The last step that found it touching another collider. Only a collider found in the last
    /// step has pairs for the next to drop when it leaves.
    std::uint64_t touchedStep = 0;
    /// Its place among the triggers, while it is one in the world.
    btDbvtNode* triggerLeaf = nullptr;
    btCollisionObject object;

private:
    void BuildShape(Vector3 scale);

    std::unique_ptr<btTriangleIndexVertexArray> m_Triangles;
    std::unique_ptr<btBvhTriangleMeshShape> m_Mesh;
    std::unique_ptr<btCollisionShape> m_Shape;
    Vector3 m_Scale = {0, 0, 0};
    bool m_IsStale = true;
};

}  // namespace engine
