#pragma once

#include "engine/math/Vector2.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

class XScrollRect;

/// Scales an item of a depth list, and moves it sideways, by its height inside a target
/// rectangle, and moves it with the scroll position, whenever its scroll rect changes value.
class XDepthSize : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XDepthSize>& type);

    /// Works out the scale and shift for each unit of height, then applies them.
    void SetSize();
    /// The argument is not used.
    void ChangeSize(engine::Vector2 normalizedPosition);

    float GetMrhpa() const { return m_Mrhpa; }
    void SetMrhpa(float scale) { Change(m_Mrhpa, scale); }
    float GetMultiple() const { return m_Multiple; }
    void SetMultiple(float scale) { Change(m_Multiple, scale); }
    float GetOffsetX() const { return m_OffsetX; }
    void SetOffsetX(float offset) { Change(m_OffsetX, offset); }
    float GetSquareRatio() const { return m_SquareRatio; }
    void SetSquareRatio(float ratio) { Change(m_SquareRatio, ratio); }

    /// Setting it does not subscribe to the new scroll rect.
    engine::Ref<XScrollRect> xScrollRect;
    engine::Ref<engine::Transform> target;

protected:
    void OnWake() override;

private:
    void Change(float& field, float value);

    engine::Ref<engine::Transform> m_Rect;
    /// The scale at height 0, and at the target's height.
    float m_Mrhpa = 1;
    float m_Multiple = 1;
    /// The sideways shift at the target's height.
    float m_OffsetX = 0;
    /// Vertical travel for each unit of the scroll rect's vertical position.
    float m_SquareRatio = 0;
    float m_MultipleRatio = 1;
    float m_OffsetXRatio = 0;
    float m_ItemY = 0;
};

}  // namespace xgame::XGUI
