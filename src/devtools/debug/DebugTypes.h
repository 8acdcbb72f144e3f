#pragma once

#include "engine/script/Describable.h"

namespace xgame {

/// The profiler's debug page, its repeat buttons and the asset snapshot; adds the page's template.
void RegisterDebugTypes(engine::TypeRegistry& types);

}  // namespace xgame
