/*
 * Moves a capsule through the physics world by sweeps, without forces: up by the step height,
 * across, then down again. `Move` drives `Slide` for the level part and `MoveVertically` for the
 * rest, and both advance through `Cast`, which keeps the skin's gap to what it meets. Each contact
 * they meet goes through `Classify` into `m_Flags`, from which `IsGrounded` answers. The node
 * itself is moved once, at the end, by the sum of it all.
 */
#include "engine/physics/CharacterController.h"

#include <cmath>
#include <stdexcept>

#include "engine/math/Scalar.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"

namespace engine {
namespace {

/// Motion shorter than this is spent.
constexpr float kTinyMotion = 1e-5f;
/// Of a slip off an edge, the least part that must go the way it was told.
constexpr float kMinSlip = 0.25f;
/// Surfaces facing down more steeply than this are ceilings.
constexpr float kCeilingUp = -0.7f;

CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}

float Positive(float value, const char* name) {
    // Written as a negated comparison so that NaN fails it too.
    if (!(value >= 0) || !std::isfinite(value)) {
        throw std::invalid_argument(std::string(name) + " must be a finite number, 0 or more");
    }
    return value;
}

}  // namespace

struct CharacterController::Sweep {
    /// Where it stops, `skinWidth` short of what it met.
    Vector3 end;
    // Empty when the way was clear, and `end` is then the full motion.
    std::optional<PhysicsWorld::Contact> contact;
};

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Method<&CharacterController::Move>("Move(motion)")
        .Property<&CharacterController::GetCollisionFlags>("collisionFlags")
        .Property<&CharacterController::IsGrounded>("isGrounded")
        .Property<&CharacterController::GetVelocity>("velocity")
        .StoredProperty<&CharacterController::m_Center, &CharacterController::GetCenter,
                        &CharacterController::SetCenter>("center")
        .StoredProperty<&CharacterController::m_Radius, &CharacterController::GetRadius,
                        &CharacterController::SetRadius>("radius")
        .StoredProperty<&CharacterController::m_Height, &CharacterController::GetHeight,
                        &CharacterController::SetHeight>("height")
        .Stored<&CharacterController::m_SlopeLimit>("slopeLimit")
        .Property<&CharacterController::GetSlopeLimit, &CharacterController::SetSlopeLimit>(
            "slopeLimit")
        .Stored<&CharacterController::m_StepOffset>("stepOffset")
        .Property<&CharacterController::GetStepOffset, &CharacterController::SetStepOffset>(
            "stepOffset")
        .Stored<&CharacterController::m_SkinWidth>("skinWidth")
        .Property<&CharacterController::GetSkinWidth, &CharacterController::SetSkinWidth>(
            "skinWidth")
        .StoredProperty<&CharacterController::m_MinMoveDistance,
                        &CharacterController::GetMinMoveDistance,
                        &CharacterController::SetMinMoveDistance>("minMoveDistance")
        .AfterRead<&CharacterController::Reshape>();
}

// With a step offset of 0.3 and a motion of (1, -0.2, 0) it climbs 0.3, slides 1 across and goes
// down 0.5, so it ends 0.2 lower unless ground holds it sooner. A motion that is not finite or is
// too short returns with the flags cleared and the node unmoved.
CollisionFlags CharacterController::Move(Vector3 motion) {
    m_Flags = CollisionFlags::None;
    ColliderBody* body = GetBody();
    if (!IsActiveAndEnabled() || !body || !motion.IsFinite() ||
        motion.Length() < m_MinMoveDistance) {
        return m_Flags;
    }
    PhysicsWorld::Get().Sync();
    if (!body->isInWorld) return m_Flags;
    const btVector3& origin = body->object.getWorldTransform().getOrigin();
    const Vector3 start = {origin.x(), origin.y(), origin.z()};

    const Vector3 across = {motion.x, 0, motion.z};
    // Without a level part there is no step to climb, so a purely vertical motion is not lifted
    // first.
    const float stepUp = across.LengthSquared() > kTinyMotion * kTinyMotion ? m_StepOffset : 0;
    Vector3 place = MoveVertically(start, stepUp, 0);
    // A low ceiling can cut the climb short; only the height really gained is taken back on the
    // way down.
    const float climbed = place.y - start.y;
    // What the climb touched is dropped, so that a ceiling met only by the step's lift is not
    // reported.
    m_Flags = CollisionFlags::None;
    place = Slide(place, across);
    place = MoveVertically(place, std::max(motion.y, 0.0f), climbed + std::max(-motion.y, 0.0f));

    // Only the displacement is carried over, so the body's origin and the node's position need not
    // coincide.
    GetTransform().SetPosition(GetTransform().GetPosition() + (place - start));
    const float frame = Time::Delta();
    // Speed comes from the way really covered, not the motion asked for; a frame of no length
    // gives zero instead of a division by zero.
    m_Velocity = frame > 0 ? (place - start) / frame : Vector3();
    return m_Flags;
}

// Each round goes as far as it can, then turns what is left along the surface. With (1.5, 0, 2)
// left against a wall of normal (-1, 0, 0), the dot is -1.5 and (0, 0, 2) remains. Whatever is
// left after `kMaxSlides` rounds is dropped.
Vector3 CharacterController::Slide(Vector3 from, Vector3 motion) {
    for (int slide = 0; slide < kMaxSlides && motion.Length() > kTinyMotion; ++slide) {
        const Sweep sweep = Cast(from, motion);
        if (!sweep.contact) return from + motion;
        const float travelled = (sweep.end - from).Length();
        const float left = std::max(motion.Length() - travelled, 0.0f);
        from = sweep.end;
        Classify(sweep.contact->normal);
        Vector3 normal = sweep.contact->normal;
        // A wall turns it aside without lifting it; a walkable slope carries it up.
        if (!IsWalkable(normal)) normal = Vector3(normal.x, 0, normal.z).Normalized();
        // A surface that is not walkable and faces straight up or down has no level part to slide
        // along, so the motion ends here.
        if (normal == Vector3()) return from;
        const Vector3 rest = motion.Normalized() * left;
        motion = rest - normal * Vector3::Dot(rest, normal);
    }
    return from;
}

// Runs the upward part, then the downward one from wherever that ended; a distance of 0 skips its
// part. Slipping may also shift it sideways, so callers must use the whole returned place, not
// just its height.
Vector3 CharacterController::MoveVertically(Vector3 from, float up, float down) {
    for (const float distance : {up, -down}) {
        // The goal is a height rather than a length, so a slip that also runs sideways still aims
        // for the full rise or drop.
        const float goal = from.y + distance;
        Vector3 motion = Vector3::Up() * distance;
        for (int slide = 0; slide < kMaxSlides && motion.Length() > kTinyMotion; ++slide) {
            const Sweep sweep = Cast(from, motion);
            from = sweep.end;
            if (!sweep.contact) break;
            Classify(sweep.contact->normal);
            // It comes to rest on ground or under a ceiling, and slips off edges and steep sides
            // until it has gone as far up or down as it was told.
            const Vector3 normal = sweep.contact->normal;
            if (IsWalkable(normal) || normal.y < kCeilingUp) break;
            const Vector3 slip = Vector3::ProjectOnPlane(Vector3::Up() * (goal - from.y), normal);
            // This is the share of the height kept after projection, 1 minus the square of
            // `normal.y`. For a normal of (0.87, 0.5, 0) and 1 left to fall, the slip is about
            // (0.43, -0.75, 0) and the rate 0.75; dividing by it gives (0.58, -1, 0), the full
            // drop. At the goal the rate is 0 and the loop ends.
            const float rate = std::abs(slip.y) / std::max(std::abs(goal - from.y), kTinyMotion);
            if (rate < kMinSlip) break;
            motion = slip / rate;
        }
    }
    return from;
}

// `motion` must not be zero, as it is divided by its length; both callers test this first. The
// sweep runs longer by the skin, which is then taken off: for a length of 1, a skin of 0.1 and a
// contact at fraction 0.5, it stops at 0.55 - 0.1 = 0.45.
CharacterController::Sweep CharacterController::Cast(Vector3 from, Vector3 motion) const {
    const float length = motion.Length();
    const Vector3 direction = motion / length;
    const auto contact = PhysicsWorld::Get().Sweep(*this, from, direction * (length + m_SkinWidth));
    if (!contact) return {from + motion, std::nullopt};
    const float reach = contact->fraction * (length + m_SkinWidth) - m_SkinWidth;
    // Closer than the skin the reach is negative; the clamp makes it stay put rather than back
    // away.
    return {from + direction * Clamp(reach, 0.0f, length), contact};
}

bool CharacterController::IsWalkable(Vector3 normal) const {
    // The small allowance lets a slope exactly at the limit pass despite rounding. A limit over 90
    // degrees makes the cosine negative, and at 180 every surface is walkable.
    return normal.y >= std::cos(m_SlopeLimit * kDegToRad) - 1e-4f;
}

void CharacterController::Classify(Vector3 normal) {
    // Walkable is asked first, so a high slope limit can turn sides and even ceilings into ground.
    const CollisionFlags flag = IsWalkable(normal)      ? CollisionFlags::Below
                                : normal.y < kCeilingUp ? CollisionFlags::Above
                                                        : CollisionFlags::Sides;
    m_Flags = m_Flags | flag;
}

// Speaks of the last `Move` only, since each call clears the flags first, even one that returns
// early.
bool CharacterController::IsGrounded() const {
    return (static_cast<int>(m_Flags) & static_cast<int>(CollisionFlags::Below)) != 0;
}

void CharacterController::SetCenter(Vector3 center) {
    m_Center = center;
    Reshape();
}

void CharacterController::SetRadius(float radius) {
    // A refused value throws before the assignment, so the old radius and shape stay.
    m_Radius = Positive(radius, "radius");
    Reshape();
}

void CharacterController::SetHeight(float height) {
    m_Height = Positive(height, "height");
    Reshape();
}

void CharacterController::SetSlopeLimit(float degrees) {
    // Values over 180 are lowered to it, while negative ones throw.
    m_SlopeLimit = Clamp(Positive(degrees, "slopeLimit"), 0.0f, 180.0f);
}

void CharacterController::SetStepOffset(float offset) {
    m_StepOffset = Positive(offset, "stepOffset");
}

void CharacterController::SetSkinWidth(float width) {
    // The skin is no part of the shape; `Cast` reads it at each sweep, so no `Reshape` is needed.
    m_SkinWidth = Positive(width, "skinWidth");
}

void CharacterController::SetMinMoveDistance(float distance) {
    m_MinMoveDistance = Positive(distance, "minMoveDistance");
}

// The request is ignored, so a caller cannot make the controller a trigger through this setter.
void CharacterController::SetTrigger(bool /*isTrigger*/) {}

// Reads the same three fields whose setters end in `Reshape`; a new field used here needs that
// call in its setter too.
ColliderShape CharacterController::GetShape() const {
    return {.kind = ColliderShape::Kind::Capsule,
            .center = m_Center,
            .radius = m_Radius,
            .height = m_Height,
            .direction = 1};
}

}  // namespace engine
