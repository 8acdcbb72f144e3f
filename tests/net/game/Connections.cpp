#include "Connections.h"

#include "engine/script/TypeBuilder.h"
#include "net/game/NetworkManager.h"

namespace test {

void Connections::Describe(engine::TypeBuilder<Connections>& type) {
    // One that reports to the manager, as the manager's own do, without a socket.
    type.Function<[] { return xgame::NetworkManager::Instance().MakeConnection(); }>("Managed");
}

}  // namespace test
