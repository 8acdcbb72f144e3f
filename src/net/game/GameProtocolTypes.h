#pragma once

#include "engine/script/Describable.h"

namespace xgame {

/// The game-server client's share of `RegisterNetTypes`.
void RegisterGameProtocolTypes(engine::TypeRegistry& types);

}  // namespace xgame
