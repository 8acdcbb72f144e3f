/*
 * Declares the call that registers the view types.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterViewTypes(engine::TypeRegistry& types);

}  // namespace xgame
