#include "support/Setup.h"

#include "engine/physics/PhysicsTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterPhysicsTypes(types);
}
