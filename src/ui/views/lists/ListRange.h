#pragma once

namespace xgame::XGUI {

/// The first and last of a run of rows, both included.
struct IndexRange {
    int first = 0;
    int last = 0;
};

/// Row arithmetic that the virtualised lists share.
class ListRange {
public:
    /// The rows of `count`, one every `pitch` units, that a view `view` long shows when the rows
    /// have moved `scroll` units towards its start. A pitch that is not positive shows one row.
    static IndexRange GetVisibleIndexRange(float scroll, float pitch, float view, int count);

    /// Whether a span at `position` of `size` touches a view from 0 to `view`; touching counts.
    static bool IsSpanVisible(float position, float size, float view) {
        return position + size >= 0 && position <= view;
    }

    /// Lines of `perLine` that hold `count` rows; a last line that is not full counts.
    static int CountLines(int count, int perLine);
};

}  // namespace xgame::XGUI
