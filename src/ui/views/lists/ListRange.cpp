/*
 * Finds which evenly spaced rows a view shows, and how many lines hold a count of rows.
 */
#include "ui/views/lists/ListRange.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"

namespace xgame::XGUI {

IndexRange ListRange::GetVisibleIndexRange(float scroll, float pitch, float view, int count) {
    const int lastRow = std::max(0, count - 1);
    if (!(pitch > 0)) return {0, 0};
    const int first = std::clamp(engine::SaturateCast<int>(std::floor(scroll / pitch)), 0, lastRow);
    const int shown = engine::SaturateCast<int>(std::ceil(view / pitch));
    // Scroll 125, pitch 50 and view 200 give rows 2 to 6, the last one partly shown. The sum is
    // wide because a saturated count could overflow an int.
    const long long last = static_cast<long long>(first) + std::max(shown, 0);
    return {first, static_cast<int>(std::min<long long>(last, lastRow))};
}

int ListRange::CountLines(int count, int perLine) {
    if (count <= 0 || perLine <= 0) return 0;
    return count / perLine + (count % perLine != 0 ? 1 : 0);
}

}  // namespace xgame::XGUI
