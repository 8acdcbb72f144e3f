/*
 * Wraps the text, gradient, canvas group and rectangle of a single line behind small setters.
 * OnWake looks the parts up once, and the other methods skip whatever was not found. A line is
 * hidden by moving it away rather than by switching its node off, so whoever reuses one calls
 * DoReset first and then Visible.
 */
#include "fight/texts/FtExpText.h"

#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/math/Color.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/text/GradientEffect.h"

namespace xgame::fight {

namespace {

// GetTextValue returns a reference, so its fallback must outlive the call; a temporary would leave
// the reference dangling.
const std::string kNoText;

}  // namespace

void FtExpText::Describe(engine::TypeBuilder<FtExpText>& type) {
    type.Property<&FtExpText::GetTextValue, &FtExpText::SetTextValue>("text")
        .Method<&FtExpText::TopColor>("TopColor(html)")
        .Method<&FtExpText::BottomColor>("bottomColor(html)")
        .Method<&FtExpText::Visible>("Visible(visible)")
        .Method<&FtExpText::SetAlpha>("SetAlpha(amount)")
        .Method<&FtExpText::DoReset>("DoReset")
        .Field<&FtExpText::ftname>("ftname")
        .Field<&FtExpText::poolTime>("poolTime")
        .StoredField<&FtExpText::hidPos>("hidPos")
        .Field<&FtExpText::alpha>("m_alpha")
        .Field<&FtExpText::oriPos>("OriPos");
}

void FtExpText::OnWake() {
    engine::SceneNode& node = GetNode();
    m_Text = node.GetComponentInChildren<engine::Text>(true);
    m_Rect = &GetTransform();
    m_CanvasGroup = node.GetComponentInChildren<engine::CanvasGroup>(true);
    m_GradientEffect = node.GetComponentInChildren<GradientEffect>(true);
    if (m_Text) m_Text->SetAlignment(engine::Alignment::MiddleCenter);
}

const std::string& FtExpText::GetTextValue() const {
    return m_Text ? m_Text->GetText() : kNoText;
}

void FtExpText::SetTextValue(const std::string& value) {
    // Writing an unchanged string is skipped, which spares the text component a needless update.
    if (m_Text && m_Text->GetText() != value) m_Text->SetText(value);
}

void FtExpText::TopColor(const std::string& html) {
    const auto color = engine::Color::Parse(html);
    if (color && m_GradientEffect) m_GradientEffect->SetTopColor(*color);
}

void FtExpText::BottomColor(const std::string& html) {
    const auto color = engine::Color::Parse(html);
    if (color && m_GradientEffect) m_GradientEffect->SetBottomColor(*color);
}

// Hiding parks the line at `hidPos` and leaves the node active; showing moves it to `oriPos` and
// also activates a node that was off. Without a rectangle neither happens.
void FtExpText::Visible(bool visible) {
    if (!m_Rect || !m_Rect->HasRect()) return;
    if (!visible) {
        m_Rect->SetAnchoredPosition(hidPos);
        return;
    }
    m_Rect->SetAnchoredPosition(oriPos);
    if (!GetNode().IsActiveSelf()) GetNode().SetActive(true);
}

void FtExpText::SetAlpha(float amount) {
    // The argument is a decrease, not a target: two calls with 0.1 take the group from 1 to 0.8.
    // The `alpha` field is left to the caller.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(m_CanvasGroup->GetAlpha() - amount);
}

void FtExpText::DoReset() {
    alpha = 1;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1);
    // This is the origin, not `oriPos` or `hidPos`, so a call to Visible has to follow to give the
    // line its proper place.
    if (m_Rect && m_Rect->HasRect()) m_Rect->SetAnchoredPosition({0, 0});
}

}  // namespace xgame::fight
