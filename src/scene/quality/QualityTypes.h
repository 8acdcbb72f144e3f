/*
 * Declares the one call that registers the scene's quality types.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterQualityTypes(engine::TypeRegistry& types);

}  // namespace xgame
