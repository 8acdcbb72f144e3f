/*
 * Offers one call that registers the tween types, view types first.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterTweenTypes(engine::TypeRegistry& types);

}  // namespace xgame
