/*
 * Declares the function that registers the roll carousel's types.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterRollTypes(engine::TypeRegistry& types);

}  // namespace xgame
