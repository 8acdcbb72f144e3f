/*
 * Declares the call that makes the control widgets known to scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterControlTypes(engine::TypeRegistry& types);

}  // namespace xgame
