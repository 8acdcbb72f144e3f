/*
 * Offers the one call that registers engine and core types.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterCoreTypes(engine::TypeRegistry& types);

}  // namespace xgame
