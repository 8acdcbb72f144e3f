/*
 * Registers the network types and two test helpers, a peer and a source of connections, for
 * scripts.
 */
#include "support/Setup.h"

#include "engine/script/TypeRegistry.h"
#include "game/Connections.h"
#include "game/Peer.h"
#include "net/NetTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterNetTypes(types);
    types.Add<test::Peer>("Test.Peer");
    types.Add<test::Connections>("Test.Connections");
}
