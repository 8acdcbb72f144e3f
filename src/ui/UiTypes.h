/*
 * Declares the one call that registers the UI's types.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterUiTypes(engine::TypeRegistry& types);

}  // namespace xgame
