/*
 * Declares the call that registers the swipe components for scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterSwipeTypes(engine::TypeRegistry& types);

}  // namespace xgame
