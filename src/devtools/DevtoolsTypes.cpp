#include "devtools/DevtoolsTypes.h"

#include "devtools/DevtoolsTemplates.h"
#include "devtools/debug/DebugTypes.h"
#include "devtools/editor/EditorTypes.h"
#include "devtools/profiler/ProfilerTypes.h"
#include "devtools/remote/RemoteTypes.h"
#include "devtools/testing/TestingTypes.h"
#include "engine/script/TypeRegistry.h"
#include "scene/SceneTypes.h"
#include "sdk/SdkTypes.h"
#include "ui/UiTypes.h"
#include "update/UpdateTypes.h"

namespace xgame {

void RegisterDevtoolsTypes(engine::TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterSdkTypes(types);
    RegisterUiTypes(types);
    RegisterUpdateTypes(types);
    if (!types.BeginModule("devtools")) return;
    AddDevtoolsTemplates();
    RegisterProfilerTypes(types);
    RegisterDebugTypes(types);
    RegisterEditorTypes(types);
    RegisterRemoteTypes(types);
    RegisterTestingTypes(types);
}

}  // namespace xgame
