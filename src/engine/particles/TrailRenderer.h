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
    int GetPositionCount() const { return static_cast<int>(m_Births.size() - m_First); }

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
    void OnEnable() override;
    void OnLateFrame() override;
    /// Lets go of the oldest points.
    void Forget(std::size_t count);
    Bounds GetLocalBounds() const override;
    void AddItems(DrawList& list, DrawItem item) const override;
    Ref<Material> GetDefaultMaterial() const override;

    // The points held, oldest first, from `m_First` on: those before it are gone, and are moved
    // over only once as many are gone as are held. The positions lie apart from the times, so
    // that the ribbon reads them where they are, after the node's own while it is built. Both
    // grow to twice what the trail holds at most, and one more, and stay so, rather than being
    // sized for the most points any trail may hold: a crowd has thousands of short trails.
    std::vector<Vector3> m_Positions;
    std::vector<double> m_Births;
    std::size_t m_First = 0;
    /// The oldest point's time, so that a frame in which no point goes reads none of the times.
    double m_OldestBirth = 0;
    Ribbon m_Ribbon;
};

}  // namespace engine
