/*
 * Registers the physics types, then TriggerCounter as a component named Test.TriggerCounter, for
 * this folder's tests.
 */
#include "support/Setup.h"

#include "TriggerCounter.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/script/TypeRegistry.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterPhysicsTypes(types);
    types.Add<TriggerCounter, engine::Component>("Test.TriggerCounter");
}
