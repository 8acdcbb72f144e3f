#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterFloatingTypes(engine::TypeRegistry& types);

}  // namespace xgame
