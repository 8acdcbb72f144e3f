/*
 * Computes the points of a sector, circle or rectangle from a DrawLineData and hands them to the
 * line renderer on its target node. The shapes share one route: build the list, then Show passes
 * it on whole. Nothing is kept here between calls, so a changed shape must be drawn again.
 */
#include "fight/debug/DrawTool.h"

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/particles/LineRenderer.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "fight/debug/DrawLineData.h"

namespace xgame::fight {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr int kSectorPositions = 100;
constexpr int kCirclePositions = 101;
constexpr float kCircleStep = 3.6f;
constexpr float kLineWidth = 0.1f;

/// `forward` turned about the world's up axis.
Vector3 Turned(const DrawLineData& data, float degrees) {
    return Quaternion::AngleAxis(degrees, Vector3::Up()) * data.forward * data.radius;
}

void Show(const DrawLineData& data, const std::vector<Vector3>& positions) {
    if (!data.target) return;
    DrawTool::GetLineRenderer(*data.target).SetPositions(positions);
}

}  // namespace

void DrawTool::DrawSector(const DrawLineData& data) {
    std::vector<Vector3> positions(kSectorPositions, data.center);
    // Slots 0 and 99 keep the centre from the fill, so the arc takes slots 1 to 98; an angle of 30
    // runs from -15 to 14.1 degrees.
    for (int i = 0; i < kSectorPositions - 2; ++i) {
        const float degrees = data.angle / kSectorPositions * i - 0.5f * data.angle;
        positions[i + 1] = data.center + Turned(data, degrees);
    }
    Show(data, positions);
}

void DrawTool::DrawCircle(const DrawLineData& data) {
    std::vector<Vector3> positions(kCirclePositions);
    // Point 100 is turned by 360 degrees, back onto point 0, which closes the ring.
    for (int i = 0; i < kCirclePositions; ++i)
        positions[i] = data.center + Turned(data, kCircleStep * i);
    Show(data, positions);
}

void DrawTool::DrawRectangle(const DrawLineData& data) {
    const Vector3 half = data.right * data.width / 2;
    const Vector3 along = data.forward * data.length;
    Show(data, {data.center - half, data.center - half + along, data.center + half + along,
                data.center + half, data.center - half});
}

engine::LineRenderer& DrawTool::GetLineRenderer(engine::Transform& transform) {
    engine::SceneNode& node = transform.GetNode();
    if (auto* line = node.GetComponent<engine::LineRenderer>()) return *line;
    auto& line = node.AddComponent<engine::LineRenderer>();
    // Set only on a renderer added here; one already on the node keeps its widths.
    line.startWidth = line.endWidth = kLineWidth;
    return line;
}

}  // namespace xgame::fight
