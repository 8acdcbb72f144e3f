#include "engine/navigation/NavigationTypes.h"

#include "engine/content/ContentTypes.h"
#include "engine/script/TypeRegistry.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& types) {
    RegisterContentTypes(types);
    if (!types.BeginModule("navigation")) return;
}

}  // namespace engine
