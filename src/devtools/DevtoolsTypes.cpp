#include "devtools/DevtoolsTypes.h"

#include "devtools/remote/RemoteTypes.h"
#include "engine/script/TypeRegistry.h"
#include "scene/SceneTypes.h"
#include "ui/UiTypes.h"

namespace xgame {

void RegisterDevtoolsTypes(engine::TypeRegistry& types) {
    RegisterSceneTypes(types);
    RegisterUiTypes(types);
    if (!types.BeginModule("devtools")) return;
    RegisterRemoteTypes(types);
}

}  // namespace xgame
