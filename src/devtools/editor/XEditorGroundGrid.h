#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Vertex.h"
#include "engine/world/Component.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace xgame {

/// A square grid of lines on the ground of its node, with the x axis in red and the z axis in
/// blue, drawn over each camera's picture.
class XEditorGroundGrid : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XEditorGroundGrid>& type);

    engine::Color color = engine::Color::Black();
    /// Lines each way.
    int size = 0;
    /// Made on first drawing.
    engine::Ref<engine::Material> lineMaterial;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRenderObject(engine::Camera& camera);
    /// Segments in the node's space: `size` lines each way, then the two axes.
    void MakeLines(std::vector<engine::Vertex>& lines) const;

    std::vector<engine::Vertex> m_Lines;
};

}  // namespace xgame
