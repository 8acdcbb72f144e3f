#include "scene/triggers/ObjActiveTrigger.h"

#include <utility>

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void ObjActiveTrigger::Describe(engine::TypeBuilder<ObjActiveTrigger>& type) {
    type.Stored<&ObjActiveTrigger::m_ShowObjs>("showObjs")
        .Stored<&ObjActiveTrigger::m_HideObjs>("hideObjs")
        .Stored<&ObjActiveTrigger::m_CurState>("curState");
}

void ObjActiveTrigger::Execute(TriggerMode mode, engine::Collider& other) {
    m_CurState = mode;
    Trigger::Execute(mode, other);
    m_BolTween = true;
}

// In the frame step after the use, which the physics precede in the same frame.
void ObjActiveTrigger::OnFrame() {
    if (!std::exchange(m_BolTween, false)) return;
    const bool entered = m_CurState == TriggerMode::Enter;
    // Copies: the nodes' enable and disable steps run scripts.
    const std::vector<engine::Ref<engine::SceneNode>> shown = m_ShowObjs;
    const std::vector<engine::Ref<engine::SceneNode>> hidden = m_HideObjs;
    for (const engine::Ref<engine::SceneNode>& node : shown) {
        if (node) node->SetActive(entered);
    }
    for (const engine::Ref<engine::SceneNode>& node : hidden) {
        if (node) node->SetActive(!entered);
    }
    Dead();
    (entered ? enterCompleted : exitCompleted)();
}

void ObjActiveTrigger::OnDestroy() {
    enterCompleted.Clear();
    exitCompleted.Clear();
}

}  // namespace xgame
