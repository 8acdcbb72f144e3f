/*
 * Decides which neighbouring characters may share a label: looks and click data must match, while
 * text, size and position are ignored. Outline and gradient colours count even when those effects
 * are off.
 */
#include "ui/text/RichElements.h"

#include "engine/canvas/font/Font.h"

namespace xgame::XGUI {

bool LRenderElement::IsSameStyle(const LRenderElement& other) const {
    return color == other.color && isOutLine == other.isOutLine &&
           isUnderLine == other.isUnderLine && outLineColor == other.outLineColor &&
           isGradient == other.isGradient && topColor == other.topColor &&
           bottomColor == other.bottomColor && font == other.font && fontSize == other.fontSize &&
           data == other.data;
}

}  // namespace xgame::XGUI
