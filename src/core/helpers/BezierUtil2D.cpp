/*
 * Applies the shared Bezier templates to lists of Vector2 and offers them to scripts, either as
 * one point or as a sampled list.
 */
#include "core/helpers/BezierUtil2D.h"

#include "core/helpers/BezierCurve.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::XGame::Fight::Util {

void BezierUtil2D::Describe(engine::TypeBuilder<BezierUtil2D>& type) {
    using Sample = Points (*)(const Points&, float, std::optional<Points>);
    using AtTime = Vector2 (*)(float, float, const Points&);
    type.Function<&BezierUtil2D::Bezier>("Bezier(t, p)")
        .Function<static_cast<AtTime>(&BezierUtil2D::Bezier2D)>("Bezier2D(curTime, totalTime, p)")
        .Function<static_cast<Sample>(&BezierUtil2D::Bezier2D)>("Bezier2D(p, totalNum, corners)");
}

engine::Vector3 BezierUtil2D::Bezier(float t, const Points& p) {
    const Vector2 point = EvaluateBezier<Vector2>(p, t);
    return {point.x, point.y, 0};
}

engine::Vector2 BezierUtil2D::Bezier2D(float curTime, float totalTime, const Points& p) {
    return EvaluateBezierAt<Vector2>(p, curTime, totalTime);
}

// corners is emptied before p is read, so the two must be different lists. A totalNum of 4 gives
// the points at 0.25, 0.5, 0.75 and 1.
BezierUtil2D::Points& BezierUtil2D::Bezier2D(const Points& p, float totalNum, Points& corners) {
    SampleBezier<Vector2>(p, totalNum, corners);
    return corners;
}

BezierUtil2D::Points BezierUtil2D::Bezier2D(const Points& p, float totalNum,
                                            std::optional<Points> corners) {
    Points samples = std::move(corners).value_or(Points());
    // The inner call returns a reference to samples; without the move the list would be copied.
    return std::move(Bezier2D(p, totalNum, samples));
}

}  // namespace xgame::XGame::Fight::Util
