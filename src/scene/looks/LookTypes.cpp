#include "scene/looks/LookTypes.h"

#include "engine/script/TypeRegistry.h"

namespace xgame {

void RegisterLookTypes([[maybe_unused]] engine::TypeRegistry& types) {}

}  // namespace xgame
