/*
 * Registers the drawing, model and particle types with the registry it is given.
 */
#include "support/Setup.h"

#include "drawing/Drawing.h"
#include "engine/model/ModelTypes.h"
#include "engine/particles/ParticleTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    RegisterDrawingTypes(types);
    engine::RegisterModelTypes(types);
    engine::RegisterParticleTypes(types);
}
