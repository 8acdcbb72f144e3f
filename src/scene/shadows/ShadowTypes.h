/*
 * Declares the function that registers the shadow types for scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterShadowTypes(engine::TypeRegistry& types);

}  // namespace xgame
