#pragma once

#include "engine/world/Component.h"

namespace engine {
class Image;
}

namespace xgame::XGUI {

class XCircleEffect;

/// A radial fill from the top with a marker at its end.
class XCircleFillAmount : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XCircleFillAmount>& type);

    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    float GetFillAmount() const { return m_FillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);

    engine::Ref<engine::Image> image;
    engine::Ref<XCircleEffect> effect;

protected:
    void OnWake() override;

private:
    void PlaceMarker();

    float m_Radius = 0;
    float m_FillAmount = 0;
};

}  // namespace xgame::XGUI
