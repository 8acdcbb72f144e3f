/*
 * Declares the single call that registers the asset types with scripts.
 */
#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterAssetTypes(engine::TypeRegistry& types);

}  // namespace xgame
