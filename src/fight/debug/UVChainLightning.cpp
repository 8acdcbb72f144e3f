#include "fight/debug/UVChainLightning.h"

#include "engine/math/Random.h"
#include "engine/particles/LineRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace xgame::fight {

using engine::Vector3;

namespace {

/// A bolt of 2^13 + 1 points is the most a line renderer takes; deeper would only be dropped.
constexpr int kMaxHalvings = 13;

float Shaken(float value, float displace) {
    return value + (engine::Random::Value() - 0.5f) * displace;
}

}  // namespace

void UVChainLightning::Describe(engine::TypeBuilder<UVChainLightning>& type) {
    type.StoredField<&UVChainLightning::detail>("detail")
        .StoredField<&UVChainLightning::displacement>("displacement")
        .StoredField<&UVChainLightning::yOffset>("yOffset")
        .Method<&UVChainLightning::UpdateLinePos>(
            "UpdateLinePos(startx, starty, startz, endx, endy, endz)")
        .Method<&UVChainLightning::Clean>("Clean");
}

void UVChainLightning::OnWake() {
    m_LineRender = &GetNode().GetOrAddComponent<engine::LineRenderer>();
}

void UVChainLightning::UpdateLinePos(float startx, float starty, float startz, float endx,
                                     float endy, float endz) {
    m_LinePosList.clear();
    const Vector3 lift = Vector3::Up() * yOffset;
    const Vector3 start = Vector3(startx, starty, startz) + lift;
    const Vector3 end = Vector3(endx, endy, endz) + lift;
    CollectLinPos(end, start, displacement);
    m_LinePosList.push_back(start);
    if (m_LineRender) m_LineRender->SetPositions(m_LinePosList);
}

void UVChainLightning::CollectLinPos(Vector3 startPos, Vector3 destPos, float displace) {
    Collect(startPos, destPos, displace, 0);
}

void UVChainLightning::Collect(Vector3 startPos, Vector3 destPos, float displace, int depth) {
    // Scripts may set any `detail` and `displacement`: halving toward a `detail` of 0 or less, or
    // from a vast or undefined shake, would never end. Such a bolt stops, straight at worst.
    if (!(displace >= detail) || detail <= 0 || depth >= kMaxHalvings) {
        m_LinePosList.push_back(startPos);
        return;
    }
    Vector3 middle = (startPos + destPos) / 2;
    middle.x = Shaken(middle.x, displace);
    middle.y = Shaken(middle.y, displace);
    middle.z = Shaken(middle.z, displace);
    Collect(startPos, middle, displace / 2, depth + 1);
    Collect(middle, destPos, displace / 2, depth + 1);
}

void UVChainLightning::Clean() {
    m_LinePosList.clear();
    if (m_LineRender) m_LineRender->SetPositionCount(0);
}

}  // namespace xgame::fight
