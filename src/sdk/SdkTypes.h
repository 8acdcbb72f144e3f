#pragma once

#include "engine/script/Describable.h"

namespace xgame {

void RegisterSdkTypes(engine::TypeRegistry& types);

}  // namespace xgame
