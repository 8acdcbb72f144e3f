#pragma once

#include <span>

#include "engine/base/Ref.h"
#include "engine/render/Vertex.h"

namespace engine {
class Camera;
class Material;
class Transform;
}  // namespace engine

namespace xgame {

/// What the editor's line components share: their material, and their drawing into a camera's
/// picture.
class EditorLines {
public:
    /// Vertex colours blended by their alpha, both sides, without depth writing.
    static engine::Ref<engine::Material> MakeMaterial();

    /// Segments in `node`'s local space, into `camera`'s picture when it shows the node's layer.
    static void Draw(const engine::Camera& camera, const engine::Transform& node,
                     const engine::Material& material, std::span<const engine::Vertex> segments);
};

}  // namespace xgame
