#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "scene/triggers/Trigger.h"

namespace xgame {

/// In the frame step after a use, shows `showObjs` and hides `hideObjs` on entering, and the
/// reverse on leaving.
class ObjActiveTrigger : public Trigger {
public:
    static void Describe(engine::TypeBuilder<ObjActiveTrigger>& type);

    TriggerMode GetCurState() const { return m_CurState; }

    /// After a switch on entering or on leaving; both are cleared when the trigger is destroyed.
    engine::Callback<void()> enterCompleted;
    engine::Callback<void()> exitCompleted;

protected:
    void Execute(TriggerMode mode, engine::Collider& other) override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::SceneNode>> m_ShowObjs;
    std::vector<engine::Ref<engine::SceneNode>> m_HideObjs;
    TriggerMode m_CurState = TriggerMode::Exit;
    /// A use waits for the next frame step to switch.
    bool m_BolTween = false;
};

}  // namespace xgame
