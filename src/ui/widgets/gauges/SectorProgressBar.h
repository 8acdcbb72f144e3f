#pragma once

#include "engine/render/Mesh.h"
#include "engine/world/Component.h"

namespace engine {
class MeshRenderer;
}

namespace xgame {

/// A fan in the node's XZ plane, whose mesh is rebuilt only when its shape changes noticeably.
class SectorProgressBar : public engine::Component {
public:
    /// Builds fans, and keeps the last one for as long as the shape stays the same.
    class SectorMeshCreator {
    public:
        /// The mesh that it replaces, if any, is destroyed.
        engine::Ref<engine::Mesh> CreateMesh(const SectorProgressBar& shape);
        void Release();

    private:
        bool IsCached(const SectorProgressBar& shape) const;

        float m_Radius = 0;
        float m_StartAngleDegree = 0;
        float m_AngleDegree = 0;
        int m_Segments = 0;
        engine::Ref<engine::Mesh> m_CacheMesh;
    };

    static void Describe(engine::TypeBuilder<SectorProgressBar>& type);

    /// From `startAngleDegree` to `startAngleDegree + angleDegree`, with `segments` triangles.
    static engine::Ref<engine::Mesh> Build(float radius, float startAngleDegree, float angleDegree,
                                           int segments);

    float radius = 5;
    float startAngleDegree = 45;
    float angleDegree = 100;
    int segments = 10;
    /// How finely a change of the sweep, and of the radius, counts as a new shape.
    int angleDegreePrecision = 1000;
    int radiusPrecision = 1000;
    /// Receives the mesh.
    engine::Ref<engine::MeshRenderer> meshFilter;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    SectorMeshCreator m_Creator;
};

}  // namespace xgame
