#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Vertex.h"
#include "engine/world/Component.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace xgame {

/// Guide lines from its node's origin along x and z, one per unit, each fading in towards its
/// middle, drawn over each camera's picture.
class XEditorGridAssistLine : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XEditorGridAssistLine>& type);

    engine::Ref<engine::Material> lineMaterial;
    /// Kept for the editing tools; the drawing does not use them.
    engine::Ref<engine::Transform> focusTs;
    engine::Vector3 focusPos;
    engine::Color color = engine::Color::White();
    int size = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRenderObject(engine::Camera& camera);
    /// Segments in the node's space. Only `color`'s red, green and blue count.
    void MakeLines(std::vector<engine::Vertex>& lines) const;

    std::vector<engine::Vertex> m_Lines;
};

}  // namespace xgame
