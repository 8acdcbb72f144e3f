/*
 * Keeps a text's blanks from breaking lines and switches the text, its outline and its gradient
 * between normal and gray. Waking fills in the localised string and caches the normal colours,
 * which SetGray later gives back. Blanks are replaced whenever the vertices are marked dirty, so a
 * new string has to be stored before that call.
 */
#include "ui/text/XText.h"

#include "core/lua/HostLuaInterface.h"
#include "engine/canvas/effects/Outline.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/text/GradientEffect.h"

namespace xgame::XGUI {

namespace {

constexpr std::string_view kBlank = " ";
constexpr std::string_view kNoBreakSpace = "\u00A0";

}  // namespace

void XText::Describe(engine::TypeBuilder<XText>& type) {
    type.StoredField<&XText::isStatic>("isStatic")
        .StoredField<&XText::languageId>("languageId")
        .StoredField<&XText::defaultColor>("defaultColor")
        .Stored<&XText::m_IsCanSortingMask>("m_IsCanSortingMask")
        .Property<&XText::GetOutLine>("OutLine")
        .Property<&XText::GetGradientEffect>("GradientEffect")
        .Method<&XText::SetGray>("SetGray(res)");
}

void XText::SetColor(engine::Color color) {
    m_CacheColor = color;
    Text::SetColor(color);
}

// The stored text has its blanks replaced, so giving "a b" again differs from it, is stored anew
// and is converted once more by SetVerticesDirty.
void XText::SetText(const std::string& text) {
    if (text.empty() && m_Text.empty()) return;
    if (text != m_Text) m_Text = text;
    SetVerticesDirty();
    SetLayoutDirty();
}

void XText::SetVerticesDirty() {
    Text::SetVerticesDirty();
    // While the component is inactive the blanks stay as they are, until a later call finds it
    // active.
    if (IsActiveAndEnabled() && !m_Text.empty()) m_Text = Space(m_Text);
}

engine::Outline* XText::GetOutLine() {
    // Looked up again on each call while none is found, so an outline added later is still picked
    // up.
    if (!m_Outline) m_Outline = GetNode().GetComponent<engine::Outline>();
    return m_Outline ? &*m_Outline : nullptr;
}

GradientEffect* XText::GetGradientEffect() {
    if (!m_GradientEffect) m_GradientEffect = GetNode().GetComponent<GradientEffect>();
    return m_GradientEffect ? &*m_GradientEffect : nullptr;
}

void XText::SetGray(bool res) {
    if (engine::Outline* outline = GetOutLine()) {
        const engine::Color current = outline->GetEffectColor();
        // A second gray call sees the gray outline and keeps the colour from before.
        if (res && current != kGrayOutlineColor) m_OutlineCacheColor = current;
        // Covers a call before any colour was cached: without it, SetGray(false) would make the
        // outline fully transparent.
        if (m_OutlineCacheColor == VoidColor) m_OutlineCacheColor = current;
        outline->SetEffectColor(res ? kGrayOutlineColor : m_OutlineCacheColor);
    }
    if (GradientEffect* gradient = GetGradientEffect()) gradient->SetGray(res);
    if (m_CacheColor == VoidColor) m_CacheColor = GetColor();
    // Goes to the base class because the override would store the gray as the colour to give back.
    Text::SetColor(res ? kGrayColor : m_CacheColor);
}

void XText::OnWake() {
    Text::OnWake();
    if (isStatic && languageId != 0) {
        std::string localised = HostLuaInterface::GetLanguage(languageId);
        // An empty answer leaves the text that was set on the component.
        if (!localised.empty()) m_Text = std::move(localised);
    }
    m_CacheColor = GetColor();
    if (engine::Outline* outline = GetOutLine()) m_OutlineCacheColor = outline->GetEffectColor();
}

std::string XText::Space(const std::string& str) {
    if (str.find(kBlank) == std::string::npos) return str;
    std::string spaced;
    spaced.reserve(str.size() + str.size() / 4);
    // Going byte by byte is sound in UTF-8, where no byte of a longer character equals a blank.
    // Each blank grows from one byte to two, so 40 bytes reserve 50, enough for ten blanks.
    for (const char c : str) {
        if (c == kBlank[0]) {
            spaced += kNoBreakSpace;
        } else {
            spaced += c;
        }
    }
    return spaced;
}

}  // namespace xgame::XGUI
