/*
 * Drives two node lists in opposite directions from one flag, either on request or from the
 * component's own enabling and disabling. Null entries are skipped.
 */
#include "scene/dressing/SceneObjActive.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {
namespace {

void SetAllActive(const std::vector<engine::Ref<engine::SceneNode>>& nodes, bool active) {
    // A copy, since activation runs components that may change the list.
    for (const auto& node : std::vector(nodes)) {
        if (node) node->SetActive(active);
    }
}

}  // namespace

void SceneObjActive::Describe(engine::TypeBuilder<SceneObjActive>& type) {
    type.Stored<&SceneObjActive::m_ShowObjs>("showObjs")
        .Stored<&SceneObjActive::m_HideObjs>("hideObjs")
        .Stored<&SceneObjActive::m_PlayAutomatically>("playAutomatically")
        .Method<&SceneObjActive::SetObjActive>("SetObjActive(isShow)");
}

// The hide list goes last, so a node in both lists ends up inactive for true and active for false.
void SceneObjActive::SetObjActive(bool isShow) {
    SetAllActive(m_ShowObjs, isShow);
    SetAllActive(m_HideObjs, !isShow);
}

void SceneObjActive::OnEnable() {
    if (m_PlayAutomatically) SetObjActive(true);
}

// Applies the reverse of OnEnable rather than restoring the states the nodes had before.
void SceneObjActive::OnDisable() {
    if (m_PlayAutomatically) SetObjActive(false);
}

}  // namespace xgame
