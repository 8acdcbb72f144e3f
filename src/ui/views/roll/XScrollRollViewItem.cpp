/*
 * Holds one item's time value and data index, and turns each move into a position, alpha and scale
 * read from the parent's curves. The parent calls Init before the first Drag, since without a
 * parent Drag only adds up the value and raises onDrag.
 */
#include "ui/views/roll/XScrollRollViewItem.h"

#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/roll/XScrollRollView.h"

namespace xgame::XGUI {

void XScrollRollViewItem::Describe(engine::TypeBuilder<XScrollRollViewItem>& type) {
    using I = XScrollRollViewItem;
    type.Property<&I::GetTimeValue, &I::SetTimeValue>("TimeValue")
        .Property<&I::GetIndex, &I::SetIndex>("Index")
        .Property<&I::GetScaleValue>("ScaleValue")
        .Field<&I::updateRender>("UpdataRender")
        .Field<&I::onClick>("OnClick")
        .Field<&I::onDrag>("OnDrag")
        .Field<&I::onDestroy>("onDestroy");
}

void XScrollRollViewItem::Init(XScrollRollView& parent) {
    m_Parent = &parent;
    m_CanvasGroup = &GetNode().GetOrAddComponent<engine::CanvasGroup>();
}

// Only x follows the curve; y and z keep what the template gave them. The scale is stored as well,
// because the parent sorts its items by it.
void XScrollRollViewItem::Drag(float value) {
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
    onDrag();
}

// Take empties the callback before it is called, so it cannot run twice.
void XScrollRollViewItem::OnDestroy() {
    updateRender.Clear();
    onClick.Clear();
    onDestroy.Take()();
}

}  // namespace xgame::XGUI
