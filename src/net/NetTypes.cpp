/*
 * Registers the core types first, then the game protocol's and the web service's, unless
 * `BeginModule` turns the module down.
 */
#include "net/NetTypes.h"

#include "core/CoreTypes.h"
#include "engine/script/TypeRegistry.h"
#include "net/game/GameProtocolTypes.h"
#include "net/web/WebSCRequest.h"

namespace xgame {

void RegisterNetTypes(engine::TypeRegistry& types) {
    RegisterCoreTypes(types);
    if (!types.BeginModule("net")) return;
    RegisterGameProtocolTypes(types);
    RegisterWebServiceTypes(types);
}

}  // namespace xgame
