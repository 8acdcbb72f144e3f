#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Rect.h"
#include "engine/render/Vertex.h"

namespace engine {

class Canvas;
class Material;
class Texture;
class VertexBuilder;

/// Everything that the meshes of one draw call have in common.
struct BatchStyle {
    /// What a mesh does to the stencil buffer, which counts the masks that cover each pixel.
    enum class Role { Plain, OpensMask, OpensHiddenMask, ClosesMask };

    Ref<Material> material;
    Ref<Texture> texture;
    /// Its node's layer decides which cameras see the batch.
    Ref<Canvas> canvas;
    std::optional<Rect> clip;
    /// The number of stencil masks above.
    int maskDepth = 0;
    Role role = Role::Plain;

    bool operator==(const BatchStyle&) const = default;
};

/// A graphic's mesh, ready to be copied into its canvas's: in the root canvas's space and faded.
struct PlacedMesh {
    /// Returns false when the style's clip leaves nothing of it. Unless `isReshaped`, `mesh` has
    /// the triangles of the last call, which are then kept rather than copied again.
    bool Place(const VertexBuilder& mesh, const Matrix4& toCanvas, Color tint, bool isReshaped);

    /// Empty while there is nothing to draw.
    std::span<const Vertex> GetShownVertices() const {
        return {vertices.data(), bounds.IsEmpty() ? 0 : vertices.size()};
    }
    std::span<const uint32_t> GetShownIndices() const {
        return {indices.data(), bounds.IsEmpty() ? 0 : indices.size()};
    }
    bool OpensMask() const { return style.role != BatchStyle::Role::Plain; }

    BatchStyle style;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// What it may cover; empty when there is nothing to draw.
    Rect bounds;
    /// Its place in the `BatchedMesh` that last listed it.
    size_t slot = 0;
};

}  // namespace engine
