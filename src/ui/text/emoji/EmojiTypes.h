/*
 * Declares the function that adds the emoji types to scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterEmojiTypes(engine::TypeRegistry& types);

}  // namespace xgame
