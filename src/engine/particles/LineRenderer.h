#pragma once

#include <vector>

#include "engine/particles/Ribbon.h"
#include "engine/render/components/Renderer.h"

namespace engine {

/// A strip through points, in the world or in the node's space, that turns to the camera.
class LineRenderer final : public Renderer {
public:
    static constexpr int kMaxPositions = 10000;

    static void Describe(TypeBuilder<LineRenderer>& type);

    int GetPositionCount() const { return static_cast<int>(m_Positions.size()); }
    /// Bounded to [0, kMaxPositions]; new points stand at the origin.
    void SetPositionCount(int count);
    /// Throws for an index beyond the points.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& GetPositions() const { return m_Positions; }
    /// Takes at most kMaxPositions of them.
    void SetPositions(const std::vector<Vector3>& positions);

    bool useWorldSpace = true;
    /// Joins the last point to the first.
    bool loop = false;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();

private:
    void OnLateFrame() override;
    void OnEnable() override;
    Bounds GetLocalBounds() const override;
    void AddItems(DrawList& list, DrawItem item) const override;
    Ref<Material> GetDefaultMaterial() const override;
    void Build();
    void CheckIndex(int index) const;

    std::vector<Vector3> m_Positions;
    std::vector<Vector3> m_World;
    Ribbon m_Ribbon;
};

}  // namespace engine
