#pragma once

#include <optional>
#include <span>

#include "engine/math/Matrix4.h"
#include "engine/math/Rect.h"
#include "engine/render/Vertex.h"
#include "engine/render/shader/RenderState.h"

namespace engine {

class Material;
class Mesh;
class Texture;

/// How sprite masks affect a renderer.
enum class MaskInteraction { None, VisibleInside, VisibleOutside };

/// Some triangles and how to draw them. No script runs between collecting and drawing, so the
/// pointers are safe.
struct DrawItem {
    const Mesh* mesh = nullptr;
    IndexRange range;
    const Material* material = nullptr;       ///< None draws magenta.
    const Texture* texture = nullptr;         ///< Replaces the material's "_MainTex".
    Matrix4 matrix;                           ///< From the mesh's space to the world.
    Color tint = Color::White();              ///< Multiplies the vertex colours.
    std::span<const Matrix4> bones;           ///< For a skinned mesh, in the world.
    int lightmapIndex = -1;                   ///< Into `Lighting::lightmaps`; none below 0.
    Vector4 lightmapScaleOffset{1, 1, 0, 0};  ///< Applied to the second UV set.
    const Matrix4* projection = nullptr;      ///< A projector's, from the world to its clip space.
    bool isFogged = true;                     ///< Whether the world's fog falls on it.

    std::optional<Rect> clip;  ///< In the mesh's space.
    float alphaCutoff = 0;     ///< Pixels with less alpha write nothing, to the stencil neither.
    StencilState stencil;      ///< Replaces the shader's, unless it is off.
    bool writesColor = true;
    MaskInteraction maskInteraction = MaskInteraction::None;

    // Items are drawn by sorting order, then queue, then distance, and then as they were added.
    // So the batches of a canvas stay in order by sharing the first three.
    int layer = 0;
    int sortingOrder = 0;
    int queue = RenderQueue::kTransparent;
    Vector3 sortPoint;  ///< In the world.
};

}  // namespace engine
