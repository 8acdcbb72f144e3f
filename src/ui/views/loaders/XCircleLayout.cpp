/*
 * Spreads child transforms over an ellipse by index. RefreshLayout picks the children, has
 * CaclRadius store the step angle and both radii, then places each child from those fields, so the
 * order of these steps matters.
 */
#include "ui/views/loaders/XCircleLayout.h"

#include <cmath>
#include <numbers>

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"

namespace xgame::XGUI {

void XCircleLayout::Describe(engine::TypeBuilder<XCircleLayout>& type) {
    type.Property<&XCircleLayout::GetRectTransform>("rectTransform")
        .Method<&XCircleLayout::RefreshLayout>("RefreshLayout")
        .Method<&XCircleLayout::CaclRadius>("CaclRadius(count)")
        .Method<&XCircleLayout::LayoutCoroutine>("LayoutCoroutine");
}

void XCircleLayout::RefreshLayout() {
    std::vector<engine::Ref<engine::Transform>> members;
    for (const auto& child : GetTransform().GetChildren()) {
        if (child->HasRect() && child->GetNode().IsActiveInHierarchy()) members.push_back(child);
    }
    if (members.empty()) return;
    CaclRadius(static_cast<int>(members.size()));
    for (std::size_t k = 0; k < members.size(); ++k) {
        const float angle = static_cast<float>(k) * m_Radian;
        // Sine drives x and cosine y, so angle 0 is the top. Of four children, the second has
        // angle pi/2 and lands at (m_RadiusX, 0), the right edge.
        members[k]->SetLocalPosition({std::sin(angle) * m_RadiusX, std::cos(angle) * m_RadiusY, 0});
    }
}

void XCircleLayout::CaclRadius(int count) {
    // No angle for no members, rather than a division by zero.
    m_Radian = count > 0 ? 2 * std::numbers::pi_v<float> / static_cast<float>(count) : 0;
    m_RadiusX = GetTransform().GetRect().width * 0.5f;
    m_RadiusY = GetTransform().GetRect().height * 0.5f;
}

engine::Routine XCircleLayout::LayoutCoroutine() {
    co_await engine::NextFrame();
    RefreshLayout();
}

void XCircleLayout::ApplyLayout(int axis) {
    // One refresh sets x and y together, so the other axis has nothing left to do.
    if (axis == 0) RefreshLayout();
}

}  // namespace xgame::XGUI
