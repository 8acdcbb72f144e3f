#include "engine/web/WebTypes.h"

#include "engine/script/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "engine/world/WorldTypes.h"

namespace engine {

void RegisterWebTypes(TypeRegistry& types) {
    RegisterWorldTypes(types);
    if (!types.BeginModule("web")) return;
    types.Add<WebRequest, Waitable>("Engine.WebRequest");
}

}  // namespace engine
