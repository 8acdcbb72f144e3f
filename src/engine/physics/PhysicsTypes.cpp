/*
 * Makes the physics types known to the script registry under their `Engine` names, after the world
 * types. Each type is added with its base, and the bases come first.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SwayBone.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/WorldTypes.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    // Comes first because `Collider` and `SwayBone` below name `Component` as their base.
    RegisterWorldTypes(types);
    // On false nothing below is added, though the world types have been asked for by then.
    if (!types.BeginModule("physics")) return;
    types.AddFlags<CollisionFlags>("Engine.CollisionFlags", {{"None", CollisionFlags::None},
                                                             {"Sides", CollisionFlags::Sides},
                                                             {"Above", CollisionFlags::Above},
                                                             {"Below", CollisionFlags::Below}});
    types.Add<RaycastHit>("Engine.RaycastHit");
    types.Add<Physics>("Engine.Physics");
    // Goes in ahead of the five types that name it as their base; a new kind of collider belongs
    // below it.
    types.Add<Collider, Component>("Engine.Collider");
    types.Add<BoxCollider, Collider>("Engine.BoxCollider");
    types.Add<SphereCollider, Collider>("Engine.SphereCollider");
    types.Add<CapsuleCollider, Collider>("Engine.CapsuleCollider");
    types.Add<MeshCollider, Collider>("Engine.MeshCollider");
    types.Add<CharacterController, Collider>("Engine.CharacterController");
    types.Add<SwayBone, Component>("Engine.SwayBone");
}

}  // namespace engine
