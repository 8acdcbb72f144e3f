#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"

namespace xgame::XGame::Fight::Util {

/// Bezier curves over plane points, evaluated by time or sampled into a list.
class BezierUtil2D {
public:
    using Vector2 = engine::Vector2;
    using Points = std::vector<Vector2>;

    static void Describe(engine::TypeBuilder<BezierUtil2D>& type);

    /// The point at `t`, with z = 0.
    static engine::Vector3 Bezier(float t, const Points& p);
    /// The point at `min(curTime, totalTime) / totalTime`; a `totalTime` of 0 or less counts as 1.
    static Vector2 Bezier2D(float curTime, float totalTime, const Points& p);
    /// About `totalNum` points along the curve, without its start, written into `corners`.
    static Points& Bezier2D(const Points& p, float totalNum, Points& corners);
    static Points Bezier2D(const Points& p, float totalNum, std::optional<Points> corners);
};

}  // namespace xgame::XGame::Fight::Util
