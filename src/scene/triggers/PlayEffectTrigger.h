#pragma once

#include <string>

#include "scene/triggers/Trigger.h"

namespace xgame {

/// Names an effect that the local player's trigger agent hands to the scripts, which play it; the
/// trigger itself only spends its uses.
class PlayEffectTrigger : public Trigger {
public:
    static void Describe(engine::TypeBuilder<PlayEffectTrigger>& type);

    const std::string& GetAssetName() const { return m_AssetName; }
    TriggerMode GetCurState() const { return m_CurState; }

protected:
    void Execute(TriggerMode mode, engine::Collider& other) override;
    void OnFrame() override;

private:
    std::string m_AssetName;
    TriggerMode m_CurState = TriggerMode::Enter;
    /// A use waits for the next frame step, which spends the trigger.
    bool m_BolTween = false;
};

}  // namespace xgame
