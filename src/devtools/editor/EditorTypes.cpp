/*
 * Enters the editor's components in the script type registry, each under its class name and with
 * Component as its base.
 */
#include "devtools/editor/EditorTypes.h"

#include "devtools/editor/XEditorCameraController.h"
#include "devtools/editor/XEditorGridAssistLine.h"
#include "devtools/editor/XEditorGroundGrid.h"
#include "devtools/editor/XEditorScene.h"
#include "devtools/editor/XEditorSkillTrackDrag.h"
#include "engine/script/TypeRegistry.h"

namespace xgame {

void RegisterEditorTypes(engine::TypeRegistry& types) {
    // When BeginModule answers false, the call ends before any Add, so nothing is registered.
    if (!types.BeginModule("devtools/editor")) return;
    using engine::Component;
    types.Add<XEditorCameraController, Component>("XEditorCameraController");
    types.Add<XEditorGridAssistLine, Component>("XEditorGridAssistLine");
    types.Add<XEditorGroundGrid, Component>("XEditorGroundGrid");
    types.Add<XEditorScene, Component>("XEditorScene");
    types.Add<XEditorSkillTrackDrag, Component>("XEditorSkillTrackDrag");
}

}  // namespace xgame
