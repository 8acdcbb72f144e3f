#include "devtools/DevtoolsTypes.h"

#include "devtools/profiler/ProfilerTypes.h"
#include "devtools/testing/TestingTypes.h"
#include "engine/script/TypeRegistry.h"
#include "scene/SceneTypes.h"
#include "ui/UiTypes.h"

namespace xgame {

void RegisterDevtoolsTypes(engine::TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterUiTypes(types);
    if (!types.BeginModule("devtools")) return;
    RegisterProfilerTypes(types);
    RegisterTestingTypes(types);
}

}  // namespace xgame
