#pragma once

#include "engine/base/Ref.h"
#include "engine/world/Component.h"

namespace engine {
class Water;
}

namespace xgame {

/// Chooses how the water on its node is drawn by the quality level: refractive at High and
/// above, reflective at Middle, simple below, with its pictures at their lowest detail always. An
/// interface water has its fog switched off when this wakes.
class WaterQuality : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WaterQuality>& type);

    void Apply();

    /// Water in the interface, such as a showcase's.
    bool isUI = false;

private:
    void OnWake() override;
    void OnDestroy() override;

    engine::Ref<engine::Water> m_Water;
};

}  // namespace xgame
