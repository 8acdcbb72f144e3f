/*
 * Hands out control rectangles from a stack of groups, each counting how far along it is filled.
 * Reset must come first, as it lays the bottom group that all other methods rely on. A closed row
 * moves its parent on by the row's size, while a closed area leaves its parent untouched.
 */
#include "engine/canvas/immediate/GuiLayout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// Between neighbouring controls.
constexpr float kSpacing = 2;
/// Of a line of text, for its font size.
constexpr float kLineHeight = 1.3f;

}  // namespace

float GuiStyle::GetHeight() const {
    if (fixedHeight > 0) return fixedHeight;
    // Font size 14 with padding 3 gives 18.2, rounded up to 19, plus 6: 25 pixels.
    return std::ceil(static_cast<float>(fontSize) * kLineHeight) + 2 * padding;
}

void GuiLayout::Reset(Rect screen) {
    m_Groups.assign(1, {.rect = screen, .isArea = true});
}

void GuiLayout::BeginArea(Rect area) {
    m_Groups.push_back({.rect = area, .isArea = true});
}

void GuiLayout::EndArea() {
    Pop(true);
}

void GuiLayout::BeginRow() {
    const Group& parent = Current();
    Rect rest = parent.rect;
    if (parent.isRow) {
        rest.x += parent.used;
        rest.width = std::max(0.0f, rest.width - parent.used);
    } else {
        rest.y += parent.used;
        rest.height = std::max(0.0f, rest.height - parent.used);
    }
    // The parent moves on in EndRow, once the row's height is known. Adding a group can move the
    // others in memory, so `parent` must not be used after this.
    m_Groups.push_back({.rect = rest, .isRow = true});
}

void GuiLayout::EndRow() {
    // A copy, since Pop destroys the group.
    const Group row = Current();
    Pop(false);
    Advance(Current(), {row.used, row.thickness});
}

void GuiLayout::Pop(bool isArea) {
    // The bottom group stays, and a mismatched end throws before anything changes.
    if (m_Groups.size() < 2 || Current().isArea != isArea) {
        throw std::logic_error(isArea ? "EndArea without BeginArea" : "EndRow without BeginRow");
    }
    m_Groups.pop_back();
}

Rect GuiLayout::Next(GuiSize size, float naturalHeight) {
    Group& group = Current();
    const float height = size.height > 0 ? size.height : naturalHeight;
    Rect rect = group.rect;
    if (group.isRow) {
        rect.x += group.used;
        // A control without a width uses up the row, so those after it get width 0 unless they ask
        // for one.
        rect.width = size.width > 0 ? size.width : std::max(0.0f, group.rect.width - group.used);
    } else {
        rect.y += group.used;
        if (size.width > 0) rect.width = size.width;
    }
    rect.height = height;
    Advance(group, rect.Size());
    return rect;
}

void GuiLayout::Space(float pixels) {
    Group& group = Current();
    group.used += pixels;
}

void GuiLayout::Advance(Group& group, Vector2 size) {
    const float along = group.isRow ? size.x : size.y;
    const float across = group.isRow ? size.y : size.x;
    group.used += along + kSpacing;
    group.thickness = std::max(group.thickness, across);
}

Rect GuiLayout::GetClip() const {
    // The bottom group is an area, so the search finds one after any Reset.
    const auto area = std::find_if(m_Groups.rbegin(), m_Groups.rend(),
                                   [](const Group& group) { return group.isArea; });
    return area->rect;
}

}  // namespace engine
