/*
 * Gives a list item a look of depth by deriving its scale and sideways shift from its height
 * within a target rectangle. SetSize turns the settings into ratios per unit of height, and
 * ChangeSize applies them on waking, on a changed setting and on scroll events. Since `target` is
 * a plain field, SetSize has to be called after replacing it, or the old ratios stay in use.
 */
#include "ui/views/lists/XDepthSize.h"

#include "engine/device/Screen.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"
#include "ui/views/XScrollRect.h"

namespace xgame::XGUI {

void XDepthSize::Describe(engine::TypeBuilder<XDepthSize>& type) {
    using S = XDepthSize;
    type.Stored<&S::xScrollRect>("m_ScrollRect")
        .Stored<&S::target>("m_Target")
        .Stored<&S::m_Mrhpa>("m_Mrhpa")
        .Stored<&S::m_Multiple>("m_Multiple")
        .Stored<&S::m_OffsetX>("m_OffsetX")
        .Stored<&S::m_SquareRatio>("square_Ratio")
        .Field<&S::xScrollRect>("xScrollRect")
        .Field<&S::target>("target")
        .Property<&S::GetMrhpa, &S::SetMrhpa>("mrhpa")
        .Property<&S::GetMultiple, &S::SetMultiple>("multiple")
        .Property<&S::GetOffsetX, &S::SetOffsetX>("offsetX")
        .Property<&S::GetSquareRatio, &S::SetSquareRatio>("squareRatio")
        .Method<&S::SetSize>("SetSize")
        .Method<&S::ChangeSize>("ChangeSize(normalizedPosition)");
}

void XDepthSize::OnWake() {
    m_Rect = &GetTransform();
    // Recorded before SetSize first moves the item; later offsets start from this height, so they
    // do not add up.
    m_ItemY = GetTransform().GetLocalPosition().y;
    SetSize();
    if (xScrollRect) xScrollRect->onValueChanged.Add(this, &XDepthSize::ChangeSize);
}

void XDepthSize::Change(float& field, float value) {
    if (field == value) return;
    field = value;
    SetSize();
}

void XDepthSize::SetSize() {
    const float height =
        target ? target->GetSizeDelta().y : static_cast<float>(engine::Screen::GetHeight());
    // A target without height scales and shifts nothing by height.
    m_MultipleRatio = height != 0 ? (m_Mrhpa - m_Multiple) / height : 0;
    m_OffsetXRatio = height != 0 ? m_OffsetX / height : 0;
    ChangeSize({});
}

void XDepthSize::ChangeSize(engine::Vector2) {
    if (!xScrollRect || !target) return;
    const float position = xScrollRect->GetVerticalNormalizedPosition();
    const float y = target->InverseTransformPoint(GetTransform().GetPosition()).y;
    // With m_Mrhpa 1, m_Multiple 0.5 and a target 1000 high the ratio is 0.0005, so an item at y
    // 400 gets scale 0.8.
    const float scale = m_Mrhpa - y * m_MultipleRatio;
    GetTransform().SetLocalScale({scale, scale, scale});
    const engine::Vector3 local = GetTransform().GetLocalPosition();
    GetTransform().SetLocalPosition(
        {y * m_OffsetXRatio, m_ItemY - position * m_SquareRatio, local.z});
}

}  // namespace xgame::XGUI
