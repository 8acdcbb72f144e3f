/*
 * Registers the world types and the two test components, each with Component as its base.
 */
#include "support/Setup.h"

#include "Blinker.h"
#include "Probe.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/WorldTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterWorldTypes(types);
    types.Add<Blinker, engine::Component>("Test.Blinker");
    types.Add<Probe, engine::Component>("Test.Probe");
}
