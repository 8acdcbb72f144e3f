#pragma once

#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Rect.h"

namespace engine {

class Camera;
class Canvas;
class CanvasGroup;
class Mask;
class Transform;

/// The enabled containers on and above a node that bear on its graphic, nearest first.
struct Surroundings {
    enum class Masking { None, WithinCanvas, AcrossCanvases };

    static Surroundings Of(const Transform& node, Masking masking);

    /// From a node's space to the root canvas's. It stays the same to the bit when the root moves.
    Matrix4 GetToCanvas(const Transform& node) const;
    float GetAlpha() const;
    /// What the rectangular masks leave, in the root canvas's space.
    std::optional<Rect> GetClip() const;
    /// Whether the groups and masks let the pointer reach the node at this point.
    bool LetsThrough(Vector2 screenPoint, const Ref<Camera>& camera) const;

    bool operator==(const Surroundings&) const = default;

    /// All three are null without a canvas, and below a disabled one.
    Ref<Canvas> canvas;
    Ref<Canvas> sortingCanvas;
    Ref<Canvas> rootCanvas;
    std::vector<Ref<CanvasGroup>> groups;
    /// The nodes of the masks above this one.
    std::vector<Ref<Transform>> rectMasks;
    std::vector<Ref<Transform>> stencilMasks;
    /// The mask to which the node's graphic gives its shape.
    Ref<Mask> ownMask;
};

}  // namespace engine
