/*
 * Declares the call that registers the image effect types.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterImageEffectTypes(engine::TypeRegistry& types);

}  // namespace xgame
