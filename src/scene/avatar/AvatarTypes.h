/*
 * Declares the call that makes the avatar types known to scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterAvatarTypes(engine::TypeRegistry& types);

}  // namespace xgame
