/*
 * Registers the connection classes and enums of this layer with the script type registry, each
 * under a string name. One function does it all and keeps no state.
 */
#include "net/game/GameProtocolTypes.h"

#include "engine/script/TypeRegistry.h"
#include "net/game/LuaSerialization.h"
#include "net/game/NetworkHeartbeat.h"
#include "net/game/NetworkManager.h"
#include "net/game/NetworkProfiler.h"
#include "net/game/NetworkReceiver.h"
#include "net/game/TcpSocket.h"

namespace xgame {

void RegisterGameProtocolTypes(engine::TypeRegistry& types) {
    using enum NetworkEventType;
    using enum NetworkManager::InterfaceType;
    using Network::NetworkProfiler;

    types.Add<ByteStream>("ByteStream");
    types.Add<LuaSerialization>("LuaSerialization");
    // The string is independent of the C++ enumerator: `DisconnectInternal` is registered as
    // `__DISCONNECTEINTERNAL`. Renaming the enumerator therefore leaves the registered name as it
    // was, while changing the string changes what is looked up.
    types.AddEnum<NetworkEventType>("NetworkEventType",
                                    {{"CONNECT", CONNECT},
                                     {"DISCONNECTED", DISCONNECTED},
                                     {"ERROR", ERROR},
                                     {"__DISCONNECTEINTERNAL", DisconnectInternal}});
    types.Add<NetworkEventData>("NetworkEventData");
    types.Add<NetworkEvent>("NetworkEvent");
    types.Add<TcpSocket>("TcpSocket");
    types.Add<MessageReader>("MessageReader");
    types.Add<NetworkReceiver>("NetworkReceiver");
    types.Add<NetworkInterface>("NetworkInterface");
    types.Add<NetworkHeartbeat, engine::Component>("NetworkHeartbeat");
    types.Add<NetworkManager, engine::Component>("NetworkManager");
    // Nested types carry their outer name and a dot where C++ has `::`. `NetworkProfiler` below
    // has its namespace in front as well, while `xgame` is left out of all these names.
    types.AddEnum<NetworkManager::InterfaceType>("NetworkManager.InterfaceType",
                                                 {{"LOGIN", LOGIN}, {"GATE", GATE}});
    types.Add<NetworkProfiler>("Network.NetworkProfiler");
    types.Add<NetworkProfiler::CallInfo>("Network.NetworkProfiler.CallInfo");
    types.Add<NetworkProfiler::InvokeInfo>("Network.NetworkProfiler.InvokeInfo");
}

}  // namespace xgame
