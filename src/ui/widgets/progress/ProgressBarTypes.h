/*
 * Declares the call that registers the progress bar types for scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterProgressBarTypes(engine::TypeRegistry& types);

}  // namespace xgame
