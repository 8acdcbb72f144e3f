/*
 * Adds up moves into a time value and applies the parent's curves to the node at that value. Init
 * supplies the parent and the canvas group; until then Drag changes the number and raises OnDrag
 * but leaves the node where it is.
 */
#include "ui/views/roll/XScrollRollView_Item.h"

#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/roll/XScrollRollView.h"

namespace xgame::XGUI {

void XScrollRollView_Item::Describe(engine::TypeBuilder<XScrollRollView_Item>& type) {
    using I = XScrollRollView_Item;
    type.Property<&I::GetTimeValue, &I::SetTimeValue>("TimeValue")
        .Property<&I::GetIndex, &I::SetIndex>("Index")
        .Property<&I::GetScaleValue>("ScaleValue")
        .Field<&I::UpdataRender>("UpdataRender")
        .Field<&I::OnClick>("OnClick")
        .Field<&I::OnDrag>("OnDrag")
        .Field<&I::onDestroy>("onDestroy");
}

void XScrollRollView_Item::Init(XScrollRollView& parent) {
    m_Parent = &parent;
    m_CanvasGroup = &GetNode().GetOrAddComponent<engine::CanvasGroup>();
}

// `value` is a step, not a target: 0.3 followed by -0.1 leaves the item at 0.2. OnDrag comes last,
// so listeners see the new place and scale.
void XScrollRollView_Item::Drag(float value) {
    m_TimeValue += value;
    if (m_Parent) {
        auto& transform = GetTransform();
        engine::Vector3 position = transform.GetLocalPosition();
        position.x = m_Parent->GetPosition(m_TimeValue);
        transform.SetLocalPosition(position);
        if (m_CanvasGroup) m_CanvasGroup->SetAlpha(m_Parent->GetApa(m_TimeValue));
        m_ScaleValue = m_Parent->GetScale(m_TimeValue);
        transform.SetLocalScale({m_ScaleValue, m_ScaleValue, 1});
    }
    OnDrag();
}

// onDestroy is called after the other two are cleared, so its listener can no longer raise them.
void XScrollRollView_Item::OnDestroy() {
    UpdataRender.Clear();
    OnClick.Clear();
    onDestroy.Take()();
}

}  // namespace xgame::XGUI
