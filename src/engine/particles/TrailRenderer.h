#pragma once

#include <vector>

#include "engine/particles/Ribbon.h"
#include "engine/render/components/Renderer.h"

namespace engine {

/// A fading strip that follows its node, each point lasting `time` seconds. Switching it off and
/// on again starts it afresh, so that a node moved meanwhile leaves no streak.
class TrailRenderer final : public Renderer {
public:
    static constexpr int kMaxPoints = 1000;

    static void Describe(TypeBuilder<TrailRenderer>& type);

    void Clear();
    int GetPositionCount() const { return static_cast<int>(m_Points.size()); }

    float time = 5;
    /// A new point is kept once the node is this far from the last.
    float minVertexDistance = 0.1f;
    /// While false it adds no points, and those it has fade as usual.
    bool emitting = true;
    /// At the node, and at the oldest point.
    float startWidth = 1;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);

private:
    struct Point {
        Vector3 position;
        double birth = 0;
    };

    void OnEnable() override;
    void OnLateFrame() override;
    Bounds GetLocalBounds() const override;
    void AddItems(DrawList& list, DrawItem item) const override;
    Ref<Material> GetDefaultMaterial() const override;

    std::vector<Point> m_Points;   ///< Oldest first.
    std::vector<Vector3> m_Strip;  ///< Newest first, from the node.
    Ribbon m_Ribbon;
};

}  // namespace engine
