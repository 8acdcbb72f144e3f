#include "core/fight/BezierUtil.h"

#include <stdexcept>

#include "core/helpers/BezierCurve.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace xgame::XGame::Fight::Util {
namespace {

void RequirePoints(std::size_t count) {
    if (count == 0) throw std::invalid_argument("a curve needs at least one point");
}

BezierUtil::Points PositionsOf(const BezierUtil::Nodes& nodes) {
    BezierUtil::Points positions;
    positions.reserve(nodes.size());
    for (const auto& node : nodes) {
        if (node) positions.push_back(node->GetPosition());
    }
    return positions;
}

}  // namespace

void BezierUtil::Describe(engine::TypeBuilder<BezierUtil>& type) {
    using AtPoints = Vector3 (*)(float, const Points&);
    using AtNodes = Vector3 (*)(float, const Nodes&);
    using AtTime = Vector3 (*)(float, float, const Points&);
    using SamplePoints = Points (*)(const Points&, float, std::optional<Points>);
    using SampleNodes = Points (*)(const Nodes&, float, std::optional<Points>);
    type.Function<static_cast<AtPoints>(&Bezier)>("Bezier(t, p)")
        .Function<static_cast<AtNodes>(&Bezier)>("Bezier(t, p)")
        .Function<static_cast<AtTime>(&Bezier)>("Bezier(curTime, totalTime, p)")
        .Function<static_cast<SamplePoints>(&Bezier)>("Bezier(p, totalNum, corners)")
        .Function<static_cast<SampleNodes>(&Bezier)>("Bezier(p, totalNum, corners)");
}

engine::Vector3 BezierUtil::Bezier(float t, const Points& p) {
    RequirePoints(p.size());
    return EvaluateBezier<Vector3>(p, t);
}

engine::Vector3 BezierUtil::Bezier(float t, const Nodes& p) {
    RequirePoints(p.size());
    if (p.size() < 2) return p.front()->GetPosition();
    return Bezier(t, PositionsOf(p));
}

engine::Vector3 BezierUtil::Bezier(float curTime, float totalTime, const Points& p) {
    RequirePoints(p.size());
    return EvaluateBezierAt<Vector3>(p, curTime, totalTime);
}

BezierUtil::Points& BezierUtil::Bezier(const Points& p, float totalNum, Points& corners) {
    SampleBezier<Vector3>(p, totalNum, corners);
    return corners;
}

BezierUtil::Points BezierUtil::Bezier(const Points& p, float totalNum,
                                      std::optional<Points> corners) {
    Points samples = std::move(corners).value_or(Points());
    return std::move(Bezier(p, totalNum, samples));
}

BezierUtil::Points BezierUtil::Bezier(const Nodes& p, float totalNum,
                                      std::optional<Points> corners) {
    return Bezier(PositionsOf(p), totalNum, std::move(corners));
}

}  // namespace xgame::XGame::Fight::Util
