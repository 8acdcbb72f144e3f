#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/device/input/KeyCode.h"
#include "engine/world/Component.h"

namespace xgame {

/// Runs actions when keys are released. An action's error ends that frame's run.
class InputAuxiliary : public engine::Component {
public:
    using Action = engine::Callback<void()>;

    static void Describe(engine::TypeBuilder<InputAuxiliary>& type);
    static InputAuxiliary& Instance();

    /// For releases while Left Control is not held.
    static void RegisterKey(engine::KeyCode key, const Action& action);
    /// For releases while it is.
    static void RegisterCtrlKey(engine::KeyCode key, const Action& action);

    /// Drops every action.
    void OnDestroy() override;

private:
    using Actions = engine::OrderedMap<engine::KeyCode, Action>;

    void OnFrame() override;

    Actions m_EventMap;
    Actions m_CtrlEventMap;
};

}  // namespace xgame
