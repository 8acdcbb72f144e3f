/*
 * Registers the drawing types, then the particle types, for this folder's tests.
 */
#include "support/Setup.h"

#include "drawing/Drawing.h"
#include "engine/particles/ParticleTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    RegisterDrawingTypes(types);
    engine::RegisterParticleTypes(types);
}
