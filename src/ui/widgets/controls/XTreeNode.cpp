/*
 * Switches a tree row between two sets of pictures and labels, one for rows with children and one
 * for rows without. A row wakes as a childless one, and scripts call ChangeState once they know
 * better. Pictures and labels may be unset and are then skipped, but without the button nothing
 * changes.
 */
#include "ui/widgets/controls/XTreeNode.h"

#include "engine/script/TypeBuilder.h"
#include "ui/text/XText.h"
#include "ui/views/XImage.h"
#include "ui/views/buttons/XButton.h"

namespace xgame::XGUI {
namespace {

void SetVisible(const engine::Ref<XImage>& image, bool visible) {
    if (image) image->SetVisible(visible);
}

void ClearText(const engine::Ref<XText>& label) {
    if (label) label->SetText("");
}

}  // namespace

void XTreeNode::Describe(engine::TypeBuilder<XTreeNode>& type) {
    type.Stored<&XTreeNode::m_XButton>("m_XButton")
        .Stored<&XTreeNode::m_Normal>("m_Normal")
        .Stored<&XTreeNode::m_NormalSelect>("m_NormalSelect")
        .Stored<&XTreeNode::m_NormalLabel>("m_NormalLabel")
        .Stored<&XTreeNode::m_ChildNormal>("m_ChildNormal")
        .Stored<&XTreeNode::m_ChildNormalSelect>("m_ChildNormalSelect")
        .Stored<&XTreeNode::m_ChildLabel>("m_ChildLabel")
        .Method<&XTreeNode::ChangeState>("ChangeState(hasChild)");
}

void XTreeNode::OnWake() {
    ChangeState(false);
}

void XTreeNode::ChangeState(bool hasChild) {
    if (!m_XButton) return;
    SetVisible(m_Normal, hasChild);
    SetVisible(m_ChildNormal, !hasChild);
    // The button is handed only the new selected picture below, so the other look's has to be
    // hidden here or it would stay visible.
    SetVisible(hasChild ? m_ChildNormalSelect : m_NormalSelect, false);
    const engine::Ref<XImage>& selected = hasChild ? m_NormalSelect : m_ChildNormalSelect;
    if (selected) {
        selected->SetVisible(true);
        m_XButton->SetSelectedGraphic(selected);
    }
    // Empties the label going out of use, so that no old caption shows beside the new one.
    ClearText(hasChild ? m_ChildLabel : m_NormalLabel);
    // The row's button shows its caption in whichever label the look uses.
    if (m_ChildLabel) {
        m_XButton->labelText =
            hasChild ? m_NormalLabel.As<engine::Text>() : m_ChildLabel.As<engine::Text>();
    }
}

}  // namespace xgame::XGUI
