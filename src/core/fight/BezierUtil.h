#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"
#include "engine/script/LuaValue.h"

namespace engine {
class Transform;
}

namespace xgame::XGame::Fight::Util {

/// Bezier curves over points in space or over the positions of nodes, evaluated at a parameter or
/// by time, or sampled into a list.
class BezierUtil {
public:
    using Vector3 = engine::Vector3;
    using Points = std::vector<Vector3>;
    using Nodes = std::vector<engine::Ref<engine::Transform>>;

    static void Describe(engine::TypeBuilder<BezierUtil>& type);

    /// The point at `t`, which may lie outside [0, 1]. Throws for no points.
    static Vector3 Bezier(float t, const Points& p);
    /// Through the nodes' positions; the first one's position when there are fewer than two.
    static Vector3 Bezier(float t, const Nodes& p);
    /// The point at `min(curTime, totalTime) / totalTime`; a `totalTime` of 0 or less counts as 1.
    static Vector3 Bezier(float curTime, float totalTime, const Points& p);
    /// About `totalNum` points along the curve, without its start, written into `corners`. No
    /// points give none.
    static Points& Bezier(const Points& p, float totalNum, Points& corners);
    static Points Bezier(const Points& p, float totalNum, std::optional<Points> corners);
    /// The same through the positions of the nodes that are there.
    static Points Bezier(const Nodes& p, float totalNum, std::optional<Points> corners);

private:
    // Scripts pass either kind of list under the same name.
    static Vector3 BezierOfList(float t, const std::vector<engine::LuaValue>& p);
    static Points SampleOfList(const std::vector<engine::LuaValue>& p, float totalNum,
                               std::optional<Points> corners);
};

}  // namespace xgame::XGame::Fight::Util
