/*
 * Keeps the state of one floating fight text and switches it between shown and hidden. Waking
 * finds the text component and the canvas group once, and the accessors hand out those kept
 * references. Hiding moves the transform away and showing does not bring it back, so whoever shows
 * a text must also place it.
 */
#include "fight/texts/FtText.h"

#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "fight/texts/FtHudTextManager.h"

namespace xgame::fight {

namespace {

/// Where hidden texts wait, out of every view.
const engine::Vector3 kParkedPosition{0, 20000, 0};

}  // namespace

void FtText::Describe(engine::TypeBuilder<FtText>& type) {
    type.Property<&FtText::IsVisible, &FtText::SetVisible>("visible")
        .Method<&FtText::DoReset>("DoReset")
        .Method<&FtText::Rparent>("Rparent")
        .Field<&FtText::ftname>("ftname")
        .Field<&FtText::belongKey>("belongKey")
        .Field<&FtText::tagTransform>("tag_Transform")
        .Field<&FtText::alpha>("m_alpha")
        .Field<&FtText::movement>("movement");
}

void FtText::OnWake() {
    m_Text = GetNode().GetComponentInChildren<engine::Text>(true);
    engine::CanvasGroup& group = GetNode().GetOrAddComponent<engine::CanvasGroup>();
    // The group takes no input and blocks none, so a text passing over a button does not swallow
    // the press.
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    m_LayoutRoot = &group;
    if (!m_Text) return;
    m_Text->SetAlignment(engine::Alignment::MiddleCenter);
    // The shared font is null until it has loaded; a text that wakes earlier keeps the font it
    // came with.
    if (FtHudTextManager::s_TextFont) m_Text->SetFont(FtHudTextManager::s_TextFont);
}

void FtText::SetVisible(bool value) {
    if (m_Visible == value) return;
    m_Visible = value;
    if (!value) {
        GetTransform().SetPosition(kParkedPosition);
    } else if (!GetNode().IsActiveSelf()) {
        GetNode().SetActive(true);
    }
}

void FtText::DoReset() {
    tagTransform = nullptr;
    belongKey.clear();
    if (m_LayoutRoot) m_LayoutRoot->SetAlpha(1);
    alpha = 1;
}

engine::Text* FtText::GetText() const {
    return m_Text.Get();
}

engine::CanvasGroup* FtText::GetGroup() const {
    return m_LayoutRoot.Get();
}

engine::Transform* FtText::Rparent() {
    // The parent is looked up once and then kept, so a later change of parent goes unnoticed here.
    if (!m_ParentRect) m_ParentRect = GetTransform().GetParent();
    return m_ParentRect.Get();
}

}  // namespace xgame::fight
