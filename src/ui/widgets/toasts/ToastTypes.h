/*
 * Declares the call that makes the toast types known to scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterToastTypes(engine::TypeRegistry& types);

}  // namespace xgame
