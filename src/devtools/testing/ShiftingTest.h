#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace engine {
class Transform;
}

namespace xgame {

/// Moves its node forward through uniformly accelerated segments, started and reset by two
/// immediate-mode buttons, with the run's length shown between them. For test scenes.
class ShiftingTest : public engine::Component {
public:
    /// One segment of a run; times are on the fixed-step clock.
    struct ShitingData : engine::SharedObject {
        static void Describe(engine::TypeBuilder<ShitingData>& type);

        float v0 = 1;
        float accelerate = 1;
        float endTime = 0;
        float startTime = 0;
        float speed = 0;
    };

    static void Describe(engine::TypeBuilder<ShiftingTest>& type);

    /// Builds the segments from `sparams`, one after another from now. An entry that is not three
    /// integers is left out, with an error.
    void StartRun();
    /// Stops at once and puts the node back where it started.
    void ResetRun();

    bool IsMoving() const { return m_EnableB; }

private:
    void OnStart() override;
    void OnGui() override;
    void OnFixedStep() override;

    std::string GetTimeText() const;

    /// Each "start speed,acceleration,duration", in thousandths.
    std::vector<std::string> m_Sparams;
    std::vector<std::shared_ptr<ShitingData>> m_Items;
    engine::Ref<engine::Transform> m_MTransform;
    engine::Vector3 m_BorthPos;
    bool m_EnableB = false;
    float m_StartTotalTime = 0;
    /// Whether the time field shows a run's length yet.
    bool m_HasRun = false;
};

}  // namespace xgame
