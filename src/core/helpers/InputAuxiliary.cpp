/*
 * Keeps actions by key in two tables, one for releases with Left Control held and one for those
 * without. Each frame reads just one of them and runs the actions of the keys released in it.
 */
#include "core/helpers/InputAuxiliary.h"

#include "core/Service.h"
#include "engine/device/Input.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

using engine::Input;
using engine::KeyCode;

void InputAuxiliary::Describe(engine::TypeBuilder<InputAuxiliary>& type) {
    type.Property<&Instance>("Instance")
        .Function<&RegisterKey>("RegisterKey(key, action)")
        .Function<&RegisterCtrlKey>("RegisterCtrlKey(key, action)")
        .Method<&InputAuxiliary::OnDestroy>("OnDestroy");
}

InputAuxiliary& InputAuxiliary::Instance() {
    return Service<InputAuxiliary>::Get({.name = "InputAuxiliary", .isUnderRoot = true});
}

// Further actions for the same key are added to the earlier ones.
void InputAuxiliary::RegisterKey(KeyCode key, const Action& action) {
    Instance().m_EventMap[key].Add(action);
}

void InputAuxiliary::RegisterCtrlKey(KeyCode key, const Action& action) {
    Instance().m_CtrlEventMap[key].Add(action);
}

void InputAuxiliary::OnFrame() {
    Action due;  // Gathered first, because an action may register another.
    // Control is read in the frame of the release, so letting go of it earlier selects the plain
    // actions.
    for (const auto& [key, action] :
         Input::GetKey(KeyCode::LeftControl) ? m_CtrlEventMap : m_EventMap) {
        if (Input::GetKeyUp(key)) due.Add(action);
    }
    due();
}

void InputAuxiliary::OnDestroy() {
    m_EventMap.clear();
    m_CtrlEventMap.clear();
}

}  // namespace xgame
