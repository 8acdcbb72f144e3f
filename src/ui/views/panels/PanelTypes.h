/*
 * Declares the function that adds the panel types to a registry.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterPanelTypes(engine::TypeRegistry& types);

}  // namespace xgame
