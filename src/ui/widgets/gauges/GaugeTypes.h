/*
 * Declares the call that adds the gauge types to a registry.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterGaugeTypes(engine::TypeRegistry& types);

}  // namespace xgame
