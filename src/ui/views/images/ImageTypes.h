/*
 * Declares the function that adds the image types to the script registry.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterImageTypes(engine::TypeRegistry& types);

}  // namespace xgame
