/*
 * Derives the front and back orders of a node's sprite mask from the enclosing canvas, at the
 * start and whenever asked.
 */
#include "core/nodes/XSpriteMaskOrder.h"

#include <stdexcept>

#include "engine/canvas/Canvas.h"
#include "engine/render/components/SpriteMask.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::XGUI {

// With the two offsets, a canvas of order 10 gives a front of 60 and a back of 9.
constexpr int kFrontOffset = 50;
constexpr int kBackOffset = -1;

void XSpriteMaskOrder::Describe(engine::TypeBuilder<XSpriteMaskOrder>& type) {
    type.Method<&XSpriteMaskOrder::UpdateSortingOrder>("UpdateSortingOrder")
        .Method<&XSpriteMaskOrder::GetRootCanvas>("GetRootCanvas");
}

void XSpriteMaskOrder::UpdateSortingOrder() {
    const auto& mask = Companion(m_SpriteMask);
    // Checked before anything is written; the message carries the node's name to help find it.
    if (!mask) throw std::runtime_error("XSpriteMaskOrder needs a sprite mask on " + GetName());
    mask->hasCustomRange = true;
    mask->frontSortingOrder = OrderFromCanvas(kFrontOffset);
    mask->backSortingOrder = OrderFromCanvas(kBackOffset);
}

}  // namespace xgame::XGUI
