#include "support/Setup.h"

#include "Blinker.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/WorldTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterWorldTypes(types);
    types.Add<Blinker, engine::Component>("Test.Blinker");
}
