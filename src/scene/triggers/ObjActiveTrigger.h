#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/world/Routine.h"
#include "scene/triggers/Trigger.h"

namespace xgame {

/// In the frame after a use, shows `showObjs` and hides `hideObjs` on entering, and the reverse on
/// leaving.
class ObjActiveTrigger : public Trigger {
public:
    static void Describe(engine::TypeBuilder<ObjActiveTrigger>& type);

    TriggerMode GetCurState() const { return m_CurState; }

    /// After a switch on entering or on leaving; both are cleared when the trigger is destroyed.
    engine::Callback<void()> enterCompleted;
    engine::Callback<void()> exitCompleted;

protected:
    void Execute(TriggerMode mode, engine::Collider& other) override;
    void OnDestroy() override;

private:
    engine::Routine Switch();

    std::vector<engine::Ref<engine::SceneNode>> m_ShowObjs;
    std::vector<engine::Ref<engine::SceneNode>> m_HideObjs;
    TriggerMode m_CurState = TriggerMode::Exit;
    /// Runs while a switch is pending.
    engine::Routine m_Switch;
};

}  // namespace xgame
