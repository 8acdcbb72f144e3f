#pragma once

#include "engine/script/Describable.h"

namespace engine {

void RegisterWebTypes(TypeRegistry& types);

}  // namespace engine
