#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

class btCollisionWorld;

namespace engine {

class CharacterController;
class Collider;

/// The colliders of all scenes, and what they meet. It is made when first used and emptied at
/// shutdown. Main thread only.
class PhysicsWorld {
public:
    /// Where a swept shape first met another.
    struct Contact {
        float fraction = 1;
        Vector3 normal;
        Vector3 point;
    };

    static PhysicsWorld& Get();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Its node has moved: the next query places it anew.
    void MarkMoved(Collider& collider);

    /// Each fills at most `hits.size()` slots, nearest first, and returns how many it filled.
    int Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                std::span<RaycastHit> hits);
    int SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                   int layerMask, std::span<RaycastHit> hits);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       int layerMask);
    std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                          float maxDistance, int layerMask);

    /// Sweeps a controller's own shape by `motion`, past triggers and ignored layers.
    std::optional<Contact> Sweep(const CharacterController& mover, Vector3 from, Vector3 motion);

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool Collides(int layer1, int layer2) const;

    /// Places the colliders that have moved since the last query.
    void Sync();

    /// Bullet's own world, for measuring against; up to date after `Sync`.
    btCollisionWorld& GetBulletWorld();

    /// Reports triggers entered, stayed in and left since the last step.
    void StepTriggers();

private:
    class Bullet;
    /// Ordered by the colliders' ids.
    struct Pair {
        Ref<Collider> trigger;
        Ref<Collider> mover;
        bool operator==(const Pair&) const = default;
        auto operator<=>(const Pair&) const = default;
    };
    enum class Notice { Enter, Stay, Exit };

    void Place(Collider& collider);
    /// A removed collider leaves a gap in `m_Moved`, so that the rest keep their order; the
    /// gaps are closed when they are half the list, and by `Sync`.
    void CloseGaps();
    /// Drops the pairs of colliders removed since the last step.
    void DropLeavers();
    /// Fills `m_Found`, sorted.
    void FindTouchingPairs();
    static void Notify(Collider& collider, Collider& other, Notice notice);

    std::unique_ptr<Bullet> m_Bullet;
    /// In the order in which they moved, which is the order in which they are placed.
    std::vector<Collider*> m_Moved;
    std::size_t m_Gaps = 0;
    /// In no order: the pairs they find are sorted.
    std::vector<CharacterController*> m_Movers;
    /// The pairs of the last step, sorted. While `m_HasLeavers`, some are of colliders removed
    /// since, which the next step drops first. The lists below are kept from step to step, so that
    /// a step allocates nothing.
    std::vector<Pair> m_Touching;
    std::uint64_t m_Step = 0;
    bool m_HasLeavers = false;
    std::vector<Pair> m_Found;
    std::vector<std::pair<Pair, Notice>> m_Notices;
    std::array<std::uint32_t, 32> m_Ignored{};
};

}  // namespace engine
