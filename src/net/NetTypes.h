/*
 * Declares the single call that makes the network types known.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterNetTypes(engine::TypeRegistry& types);

}  // namespace xgame
