/*
 * Enters the remote profiling client component and two further remote-profile types in the script
 * type registry, under dotted names.
 */
#include "devtools/remote/RemoteTypes.h"

#include "devtools/remote/RemoteProfileClient.h"
#include "devtools/remote/RemoteProfileMessage.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/Component.h"

namespace xgame {

void RegisterRemoteTypes(engine::TypeRegistry& types) {
    // A false result leaves before any type is added.
    if (!types.BeginModule("devtools/remote")) return;
    using namespace RemoteProfile;
    types.Add<RemoteProfileClient, engine::Component>("RemoteProfile.RemoteProfileClient");
    types.Add<RemoteProfileMessage>("RemoteProfile.RemoteProfileMessage");
    types.Add<RemoteProfileType>("RemoteProfile.RemoteProfileType");
}

}  // namespace xgame
