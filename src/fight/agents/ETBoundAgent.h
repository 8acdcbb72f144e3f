#pragma once

#include "core/fight/ActionX.h"
#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"
#include "fight/agents/EntityAgent.h"

namespace engine {
class Transform;
}

namespace xgame::fight {

/// Tells scripts when an entity other than the local player comes near enough to it to count as
/// on screen, and when it leaves. Once one ordinary entity has come in, the others keep their
/// state until the fight driver opens the next period, so that entities are shown one at a time.
///
/// The static `focusTarget` is the local player: also what the distance triggers, the movement's
/// floor fallback and the head bars measure from. Main thread only.
class ETBoundAgent : public engine::SharedObject, public EntityAgent {
public:
    static void Describe(engine::TypeBuilder<ETBoundAgent>& type);

    ETBoundAgent(engine::Transform* trans, int eType);

    static void SetFocusTarget(engine::Transform* trans);
    /// Opens a new period, in which one more ordinary entity may come in.
    static void OpenPeriod() { s_Istriggered = false; }

    /// While set, the entity is off screen and not tested; setting it reports nothing.
    void SetLimit(bool bol);
    void Update();
    void Reset();
    /// Resets and forgets the entity.
    void Clean();

    bool IsInScreen() const { return inScreen; }

    // The entity steps it itself (`GameEntity::StepAgent`): by the entity's type, not this one's.
    void OnEntityReset() override { Reset(); }
    void OnEntityRelease() override { Clean(); }

    static inline engine::Ref<engine::Transform> s_FocusTarget;
    /// The threshold on devices with at most 1024 MB of memory.
    static inline float s_Iphone6Dis = 15;
    static inline float s_Distance = 20;
    /// An ordinary entity came in during this period.
    static inline bool s_Istriggered = false;
    /// Suspends the tests of ordinary entities.
    static inline bool s_PauseBound = false;

    XGame::ActionX<bool> luaScreenChange;
    /// Added to the threshold for this entity.
    float offDistance = 0;
    /// The threshold while the entity is out of the camera's view.
    float boundOffset = 10;
    bool inScreen = false;
    float callTime = 1;
    int entityType = -1;
    /// Tested whatever the period or the pause.
    bool fierce = false;
    /// Measures the entity out of the camera's view against `boundOffset`.
    bool bCameraView = true;

private:
    float Threshold() const;

    engine::Ref<engine::Transform> m_Transform;
    bool m_Blimit = false;
};

}  // namespace xgame::fight
