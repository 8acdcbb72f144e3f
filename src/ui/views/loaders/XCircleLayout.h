#pragma once

#include "engine/canvas/layout/LayoutComponent.h"
#include "engine/canvas/layout/LayoutController.h"

namespace xgame::XGUI {

/// Sets the active children of its rectangle evenly round the ellipse that fits it, the first at
/// the top and the rest clockwise.
class XCircleLayout : public engine::LayoutComponent, public engine::LayoutController {
public:
    static void Describe(engine::TypeBuilder<XCircleLayout>& type);

    void RefreshLayout();
    void CaclRadius(int count);
    /// Waits a frame, for the children's own layout, then refreshes.
    engine::Routine LayoutCoroutine();

    engine::Transform& GetRectTransform() const { return GetTransform(); }

    void ApplyLayout(int axis) override;

private:
    float m_RadiusX = 0;
    float m_RadiusY = 0;
    float m_Radian = 0;
};

}  // namespace xgame::XGUI
