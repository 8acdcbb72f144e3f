#include "support/Setup.h"

#include "engine/render/RenderTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterRenderTypes(types);
}
