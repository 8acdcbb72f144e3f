/*
 * Offers a cast's hit to the type builder as five properties, four read straight from fields and
 * the transform looked up through the collider.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace engine {

void RaycastHit::Describe(TypeBuilder<RaycastHit>& type) {
    type.Property<&RaycastHit::point>("point")
        .Property<&RaycastHit::normal>("normal")
        .Property<&RaycastHit::distance>("distance")
        .Property<&RaycastHit::collider>("collider")
        .Property<&RaycastHit::GetTransform>("transform");
}

// Null for an empty hit.
Transform* RaycastHit::GetTransform() const {
    return collider ? &collider->GetTransform() : nullptr;
}

}  // namespace engine
