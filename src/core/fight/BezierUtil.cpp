#include "core/fight/BezierUtil.h"

#include <stdexcept>

#include "core/helpers/BezierCurve.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"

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

bool IsNodeList(const std::vector<engine::LuaValue>& p) {
    return !p.empty() && p.front().Is<engine::Transform*>();
}

template <class T>
std::vector<T> ListOf(const std::vector<engine::LuaValue>& p) {
    std::vector<T> list;
    list.reserve(p.size());
    for (const engine::LuaValue& value : p) list.push_back(value.As<T>());
    return list;
}

}  // namespace

void BezierUtil::Describe(engine::TypeBuilder<BezierUtil>& type) {
    using AtTime = Vector3 (*)(float, float, const Points&);
    type.Function<&BezierOfList>("Bezier(t, p)")
        .Function<static_cast<AtTime>(&Bezier)>("Bezier(curTime, totalTime, p)")
        .Function<&SampleOfList>("Bezier(p, totalNum, corners)");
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

engine::Vector3 BezierUtil::BezierOfList(float t, const std::vector<engine::LuaValue>& p) {
    if (IsNodeList(p)) return Bezier(t, ListOf<engine::Ref<engine::Transform>>(p));
    return Bezier(t, ListOf<Vector3>(p));
}

BezierUtil::Points BezierUtil::SampleOfList(const std::vector<engine::LuaValue>& p, float totalNum,
                                            std::optional<Points> corners) {
    if (IsNodeList(p))
        return Bezier(ListOf<engine::Ref<engine::Transform>>(p), totalNum, std::move(corners));
    return Bezier(ListOf<Vector3>(p), totalNum, std::move(corners));
}

}  // namespace xgame::XGame::Fight::Util
