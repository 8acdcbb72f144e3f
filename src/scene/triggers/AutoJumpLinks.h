#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"
#include "engine/world/Transform.h"

namespace engine {
class LineRenderer;
class OffMeshLink;
}  // namespace engine

namespace xgame {

class AutoJumpGroup;

/// One automatic jump from `start` over `corners` to `end`: a Bezier path sampled for the jumper,
/// and a one-way navigation link so that paths may use it. Its node becomes a trigger gate on the
/// layer "EtTrigger", tagged "SkipGate".
class AutoJumpLinks : public engine::Component {
public:
    using Vector3 = engine::Vector3;
    using Points = std::vector<Vector3>;

    static void Describe(engine::TypeBuilder<AutoJumpLinks>& type);

    /// The control points as they stand now: the start, the corners, the end; missing ones are
    /// left out.
    const Points& GetCorners();
    /// The path, sampled from the control points the first time it is asked for.
    const Points& GetPosList();

    /// The curve over `p` at every 1 / `totalNum` after its start until its end is reached or
    /// passed, into `corners` (cleared first). A count that is not positive gives the end alone; a
    /// very large one is bounded.
    static Points& Bezier(const Points& p, float totalNum, Points& corners);
    static Points Bezier(const Points& p, float totalNum, std::optional<Points> corners);
    /// The curve's point at `t`; the zero point for no points.
    static Vector3 Bezier(float t, const Points& p);
    /// The path at `min(curTime, totalTime) / totalTime`, a `totalTime` of 0 or less counting as 1.
    /// The list is not read: the link's own control points are.
    Vector3 BezierTime(float curTime, float totalTime, const Points& p);
    /// The same point's x; y and z follow.
    float BezierTimeLua(float curTime, float totalTime, float& y, float& z);

    engine::Ref<engine::Transform> start;
    engine::Ref<engine::Transform> end;
    /// Samples of the path.
    int pointLenth = 15;
    engine::Ref<AutoJumpGroup> group;
    /// The link's key in the fight's table of jumps.
    int configCode = 0;
    /// The inner control points.
    std::vector<engine::Ref<engine::Transform>> corners;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void LinkNavigation();

    Points m_CornerPoints;
    Points m_PosList;
    engine::Ref<engine::LineRenderer> m_LineRenderer;
    engine::Ref<engine::OffMeshLink> m_NvOffLink;
};

}  // namespace xgame
