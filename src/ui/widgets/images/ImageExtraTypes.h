/*
 * Declares the call that adds the image widgets to a registry.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterImageExtraTypes(engine::TypeRegistry& types);

}  // namespace xgame
