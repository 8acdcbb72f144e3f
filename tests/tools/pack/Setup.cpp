#include "support/Setup.h"

#include "engine/content/ContentTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterContentTypes(types);
}
