/*
 * Turns the pieces waiting in m_RichElements into positioned child nodes. ReloadData frees the
 * nodes of the last layout and measures each piece into m_ElemRenderArr, one entry per character
 * or placeholder. FormatRenderers then places the entries in rows, merges like neighbours,
 * corrects the rows for their real heights and shows them. The stages depend on that order, as
 * each reads positions or widths set before it. Nodes are pooled between layouts, so whatever one
 * use changes on a node the next use must set again. m_ObjectDataMap, filled while showing, ties
 * nodes to the data a click reports.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/base/Utf16.h"
#include "engine/canvas/effects/Outline.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/text/Text.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/text/GradientEffect.h"
#include "ui/text/LRichText.h"

// How rich text is measured, wrapped into rows, merged into runs of one style and shown.

namespace xgame::XGUI {

namespace {

using engine::SceneNode;
using engine::Vector2;

/// The pitch of rows before they are stacked by their real heights.
constexpr int kRowPitch = 27;
constexpr int kNewlineWidth = 10;
constexpr float kUnderlineHeight = 1;
constexpr Vector2 kTopLeft{0, 1};

// Drops the fraction towards zero, so 10.9 gives 10 and -27.5 gives -27; values beyond the range
// of int are clamped.
int Truncate(float value) {
    return engine::SaturateCast<int>(std::trunc(value));
}

// Rows count from 1 and the result is the bottom of the row: -27 for row 1, -54 for row 2.
float RowY(int row) {
    return static_cast<float>(-kRowPitch * row);
}

// Run once, when a pooled node is created. The pivot at the bottom left and the anchors at the top
// left of the parent match the way LRenderElement::pos is measured.
void Dress(SceneNode& node) {
    auto& fitter = node.AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::FitMode::PreferredSize);
    engine::Transform& transform = node.GetTransform().EnsureRect();
    transform.SetPivot({0, 0});
    transform.SetAnchorMin(kTopLeft);
    transform.SetAnchorMax(kTopLeft);
}

/// Switched off rather than destroyed, which would wait for the end of the frame, so that a label
/// taken again in the same frame keeps what it is given.
template <class T>
void Remove(SceneNode& node) {
    if (T* component = node.GetComponent<T>()) component->SetEnabled(false);
}

// Switches the component back on as well, because an earlier use of the pooled label may have left
// it disabled through Remove.
template <class T>
T& Ensure(SceneNode& node) {
    T& component = node.GetOrAddComponent<T>();
    component.SetEnabled(true);
    return component;
}

/// One piece for each character, so that a surrogate pair stays whole.
std::vector<std::string> SplitCharacters(const std::string& text) {
    std::vector<std::string> characters;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        // Called only to move `at` past the character; the loop ends because of it.
        engine::NextCodePoint(text, at);
        characters.emplace_back(text.substr(start, at - start));
    }
    return characters;
}

}  // namespace

// Pieces are laid out once: a second call with nothing inserted in between leaves the text empty
// and its size zero.
void LRichText::ReloadData() {
    RemoveAllElements();
    GetTransform().EnsureRect().SetPivot(kTopLeft);
    // The list is emptied before measuring starts, so the next layout begins with new pieces only.
    for (const LRichElement& element : std::exchange(m_RichElements, {})) Measure(element);
    FormatRenderers();
}

// Hides the nodes and marks them free, but keeps them in their pools. Pieces not yet laid out stay
// in m_RichElements. Clearing the map keeps a reused node from reporting the data of its former
// content.
void LRichText::RemoveAllElements() {
    for (auto* pool : {&m_CacheLabElements, &m_CacheImgElements, &m_CacheFramAnimElements}) {
        for (LRichCacheElement& entry : *pool) {
            entry.isUse = false;
            if (entry.node) entry.node->SetActive(false);
        }
    }
    m_ElemRenderArr.clear();
    m_ObjectDataMap.clear();
}

void LRichText::Measure(const LRichElement& element) {
    std::visit(
        [&]<class T>(const T& piece) {
            LRenderElement render;
            if constexpr (std::is_same_v<T, LRichElementText>) {
                for (std::string& character : SplitCharacters(piece.txt)) {
                    m_ElemRenderArr.push_back(MeasureCharacter(piece, std::move(character)));
                }
                // The characters are already stored, so the shared push below must not add an
                // empty element. Empty text adds nothing at all.
                return;
            } else if constexpr (std::is_same_v<T, LRichElementNewline>) {
                render.type = RichType::NEWLINE;
                render.isNewLine = true;
            } else {
                render.type =
                    std::is_same_v<T, LRichElementImage> ? RichType::IMAGE : RichType::ANIM;
                render.width = Truncate(piece.customWidth);
                render.height = Truncate(piece.customHeight);
                render.data = piece.data;
                render.path = piece.path;
                if constexpr (std::is_same_v<T, LRichElementAnim>) render.fs = piece.fs;
            }
            m_ElemRenderArr.push_back(std::move(render));
        },
        element);
}

LRenderElement LRichText::MeasureCharacter(const LRichElementText& text, std::string character) {
    if (!m_HasFontSetting || text.fontSize != m_LastFontSize) {
        m_FontSetting = {{.fontSize = text.fontSize,
                          .lineSpacing = 0,
                          .richText = false,
                          .horizontalOverflow = engine::HorizontalOverflow::Overflow,
                          .verticalOverflow = engine::VerticalOverflow::Overflow},
                         font};
        m_HasFontSetting = true;
        m_LastFontSize = text.fontSize;
    }
    LRenderElement render{
        .type = RichType::TEXT,
        .width = Truncate(engine::TextGenerator::GetPreferredWidth(character, m_FontSetting)),
        .height = Truncate(engine::TextGenerator::GetPreferredHeight(character, m_FontSetting)),
        .isOutLine = text.isOutLine,
        .isUnderLine = text.isUnderLine,
        .outLineColor = text.outLineColor,
        .font = font,
        .fontSize = text.fontSize,
        .color = text.color,
        .data = text.data,
        .isGradient = text.isGradient,
        .topColor = text.topColor,
        .bottomColor = text.bottomColor};
    // Moved in last, since both measurements above still read the string.
    render.strChar = std::move(character);
    return render;
}

void LRichText::FormatRenderers() {
    PlaceInRows();
    std::vector<Row> rows = MergeRuns();
    StackRows(rows);
    ShowRows(rows);
}

// Gives each element a row and an x, assuming rows 27 high. With a width limit of 300 and x at
// 290, an element 10 wide still fits and one 11 wide does not.
void LRichText::PlaceInRows() {
    int row = 1;
    int x = 0;
    const auto startNextRow = [&](LRenderElement& element) {
        element.pos = {0, RowY(++row)};
        x = element.width;
    };
    for (int i = 0; i < std::ssize(m_ElemRenderArr); ++i) {
        LRenderElement& element = m_ElemRenderArr[i];
        if (element.isNewLine) {
            // The newline belongs to the row it opens, and its height of 27 gives that row room
            // even when nothing follows.
            element.width = kNewlineWidth;
            element.height = kRowPitch;
            startNextRow(element);
            // startNextRow left x at 10; what follows a newline begins at the left edge instead.
            x = 0;
        } else if (x + element.width <= maxLineWidth || x == 0) {
            // What is wider than a row overflows its own rather than leave one empty.
            element.pos = {static_cast<float>(x), RowY(row)};
            x += element.width;
        } else if (!element.IsText() || element.strChar == " " || IsChinese(element.strChar)) {
            startNextRow(element);
        } else {
            // Punctuation takes the word before it along, from the last blank of the row on.
            const float rowY = m_ElemRenderArr[i - 1].pos.y;
            int blank = i - 1;
            while (blank > 0 && m_ElemRenderArr[blank].pos.y == rowY &&
                   m_ElemRenderArr[blank].strChar != " ") {
                --blank;
            }
            const bool found = blank > 0 && m_ElemRenderArr[blank].pos.y == rowY &&
                               m_ElemRenderArr[blank].strChar == " ";
            // With no blank to break at in this row, the punctuation starts the next row by
            // itself.
            if (!found) {
                startNextRow(element);
                continue;
            }
            // Say characters are 10 wide and the limit is 50. In "ab cd," the comma would end at
            // 60, the search stops at the blank at index 2, and "c", "d" and "," move to 0, 10 and
            // 20 in the next row, leaving x at 30. The blank stays behind at the end of the old
            // row.
            x = 0;
            ++row;
            for (int moved = blank + 1; moved <= i; ++moved) {
                m_ElemRenderArr[moved].pos = {static_cast<float>(x), RowY(row)};
                x += m_ElemRenderArr[moved].width;
            }
        }
    }
}

// Joins neighbouring characters of one style, so that a label is needed per run and not per
// character. A run keeps the position and height of its first character and adds up the widths:
// "a" of 10 and "b" of 12 become "ab" of 22. Placeholders and newlines end a run.
std::vector<LRichText::Row> LRichText::MergeRuns() const {
    // Lower rows have smaller y, so descending keys give the rows from top to bottom, which
    // StackRows relies on.
    std::map<int, Row, std::greater<>> placed;
    for (const LRenderElement& element : m_ElemRenderArr) {
        placed[Truncate(element.pos.y)].push_back(element);
    }
    std::vector<Row> rows;
    for (const auto& [y, elements] : placed) {
        Row& row = rows.emplace_back();
        std::optional<LRenderElement> run;
        const auto emit = [&] {
            if (run) row.push_back(*std::exchange(run, std::nullopt));
        };
        for (const LRenderElement& element : elements) {
            if (!element.IsText()) {
                emit();
                row.push_back(element);
            } else if (run && run->IsSameStyle(element)) {
                run->strChar += element.strChar;
                run->width += element.width;
            } else {
                emit();
                run = element;
            }
        }
        // Stores the run still open at the end of the row; without this its text would be lost.
        emit();
    }
    return rows;
}

// Replaces the assumed pitch by the tallest element of each row, or verticalSpace if that is more.
// For heights 30 and 20, drop becomes 3 and then -4, which moves the bottoms from -27 and -54 to
// -30 and -50.
void LRichText::StackRows(std::vector<Row>& rows) {
    realLineHeight = 0;
    int drop = 0;
    for (Row& row : rows) {
        int height = verticalSpace;
        int width = 0;
        for (const LRenderElement& element : row) {
            height = std::max(height, element.height);
            width += element.width;
        }
        realLineHeight += height;
        drop += height - kRowPitch;
        // A row 100 wide within 300 moves right by 100. One wider than the limit gets a negative
        // offset and sticks out on both sides.
        const int offset =
            alignType == RichAlignType::DesignCenter ? (maxLineWidth - width) / 2 : 0;
        for (LRenderElement& element : row) {
            element.pos += Vector2(static_cast<float>(offset), static_cast<float>(-drop));
            // The sum of heights falls short when the text starts with a newline, as row 1 then
            // holds no element but still takes 27. With a single row of 30 after it the sum is 30,
            // while the bottom lies at -57.
            realLineHeight = std::max(realLineHeight, Truncate(std::abs(element.pos.y)));
        }
    }
}

// Takes a node for each element, fills and places it, then sizes this component to the widest row
// and the total height.
void LRichText::ShowRows(const std::vector<Row>& rows) {
    realLineWidth = 0;
    for (const Row& row : rows) {
        int width = 0;
        for (const LRenderElement& element : row) {
            SceneNode* node = nullptr;
            if (element.type == RichType::TEXT) {
                node = &GetCacheLabel();
                MakeLabel(*node, element);
                // Read after MakeLabel has set text and font. The label is measured as a whole,
                // whereas the widths in the run lost their fractions character by character.
                width += Truncate(node->GetComponent<engine::Text>()->GetPreferredWidth());
            } else if (element.type == RichType::IMAGE) {
                node = &GetCacheImage(true);
                MakeImage(*node, element);
            } else if (element.type == RichType::ANIM) {
                node = &GetCacheFramAnim();
                width += element.width;
            } else {
                // Newlines have done their work in the earlier stages and get no node.
                continue;
            }
            Show(*node, element.pos);
            m_ObjectDataMap[node] = element.data;
        }
        realLineWidth = std::max(realLineWidth, width);
    }
    GetTransform().SetSize(0, static_cast<float>(realLineWidth));
    GetTransform().SetSize(1, static_cast<float>(realLineHeight));
}

// The parent is set first, because position and scale are local to it.
void LRichText::Show(SceneNode& node, Vector2 position) {
    node.SetActive(true);
    engine::Transform& transform = node.GetTransform();
    transform.SetParent(&GetTransform(), false);
    transform.SetLocalPosition({position.x, position.y, 0});
    transform.SetLocalScale({1, 1, 1});
}

SceneNode& LRichText::GetCacheLabel() {
    return Take(m_CacheLabElements, true);
}

// Image placeholders and underline bars share this pool, so the fitter is set on each use: bars
// need it off to keep the size they are given.
SceneNode& LRichText::GetCacheImage(bool isFitSize) {
    SceneNode& node = Take(m_CacheImgElements, false);
    node.GetComponent<engine::ContentSizeFitter>()->SetEnabled(isFitSize);
    return node;
}

SceneNode& LRichText::GetCacheFramAnim() {
    SceneNode& node = Take(m_CacheFramAnimElements, false);
    // Animations are placeholders too.
    node.GetComponent<engine::Image>()->SetEnabled(false);
    return node;
}

// Hands out the first free node or creates one, so a pool grows to the largest number needed at
// once. The reference outlives the local Ref because the pool holds one too.
SceneNode& LRichText::Take(std::vector<LRichCacheElement>& pool, bool isLabel) {
    for (LRichCacheElement& entry : pool) {
        if (entry.isUse || !entry.node) continue;
        entry.isUse = true;
        return *entry.node;
    }
    const engine::Ref<SceneNode> node = SceneNode::Create(isLabel ? "Label" : "Image");
    if (isLabel) {
        node->AddComponent<engine::Text>().SetRichText(false);
    } else {
        node->AddComponent<engine::Image>().SetRaycastTarget(false);
    }
    Dress(*node);
    pool.push_back({true, node});
    return *node;
}

// True for ASCII letters and digits and for anything with a byte above 0x7F, such as "a", "7" or
// "é"; false for a blank or ASCII punctuation. PlaceInRows lets characters that pass start a row
// without taking their word along.
bool LRichText::IsChinese(const std::string& text) {
    const bool isAlphanumeric = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
    const bool isWide = std::any_of(text.begin(), text.end(),
                                    [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
    return isWide || isAlphanumeric;
}

void LRichText::MakeLabel(SceneNode& label, const LRenderElement& element) {
    engine::Text& text = *label.GetComponent<engine::Text>();
    text.SetText(element.strChar);
    text.SetFont(element.font);
    text.SetFontSize(element.fontSize);
    text.SetColor(element.color);
    text.SetLineSpacing(0);
    text.SetRaycastTarget(raycastTarget);
    text.SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
    text.SetVerticalOverflow(engine::VerticalOverflow::Overflow);
    if (element.isGradient) {
        auto& gradient = Ensure<GradientEffect>(label);
        gradient.SetTopColor(element.topColor);
        gradient.SetBottomColor(element.bottomColor);
    } else {
        Remove<GradientEffect>(label);
    }
    if (element.isOutLine) {
        Ensure<engine::Outline>(label).SetEffectColor(element.outLineColor);
    } else {
        Remove<engine::Outline>(label);
    }
    // Comes last, as the bar takes its width from the finished label and the pointer setting made
    // above is overridden.
    if (element.isUnderLine) AddUnderline(text, element);
}

void LRichText::AddUnderline(engine::Text& label, const LRenderElement& element) {
    // The bar is a second node with no entry in m_ObjectDataMap; clicks are answered by the label,
    // which is why that must take the pointer.
    SceneNode& bar = GetCacheImage(false);
    auto& image = *bar.GetComponent<engine::Image>();
    image.SetEnabled(true);
    image.SetColor(element.color);
    bar.GetTransform().SetSizeDelta({label.GetPreferredWidth(), kUnderlineHeight});
    Show(bar, element.pos - Vector2(0, kUnderlineHeight));
    // Works only once Show has given the bar its parent; as first sibling it is drawn behind the
    // labels.
    bar.GetTransform().SetAsFirstSibling();
    label.SetRaycastTarget(true);
}

// The node may have served as an underline bar before, which switched its image on.
void LRichText::MakeImage(SceneNode& image, const LRenderElement&) {
    image.GetComponent<engine::Image>()->SetEnabled(false);
}

void LRichText::OnPointerClick(engine::PointerEvent& event) {
    const auto found = m_ObjectDataMap.find(event.currentRaycast.node);
    // Nodes that carry no data, like a missing handler, make the click do nothing.
    if (found == m_ObjectDataMap.end() || !onClickHandler || found->second.empty()) return;
    // The handler gets a copy, since it may set new text, and that clears the map holding the
    // original.
    onClickHandler(std::string(found->second));
}

}  // namespace xgame::XGUI
