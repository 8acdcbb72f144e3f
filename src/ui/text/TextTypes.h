/*
 * Declares the function that adds the text types to scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterTextTypes(engine::TypeRegistry& types);

}  // namespace xgame
