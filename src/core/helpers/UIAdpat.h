#pragma once

namespace xgame {

/// Fits the interface to screens narrower than 16:9. Each answer is fixed at its first use.
class UIAdpat {
public:
    /// Below 1 on a narrow screen, else 1.
    static float GetAdpTargetScale();
    /// Whether the screen is narrow.
    static bool IsCanAdpScale();
};

}  // namespace xgame
