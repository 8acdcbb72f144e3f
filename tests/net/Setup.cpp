#include "support/Setup.h"

#include "engine/script/TypeRegistry.h"
#include "game/Peer.h"
#include "net/NetTypes.h"

void test::SetUpFolder(engine::TypeRegistry& types) {
    xgame::RegisterNetTypes(types);
    types.Add<Peer>("Test.Peer");
}
