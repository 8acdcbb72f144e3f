#pragma once

#include <optional>

#include "engine/base/SharedObject.h"
#include "engine/canvas/events/RaycastResult.h"
#include "engine/math/Vector2.h"

namespace engine {

class Transform;

/// A finger counts as the left button.
enum class PointerButton { Left, Right, Middle };

/// What a finger or a mouse button is doing, in screen pixels. Each pointer keeps one and changes
/// it as it goes.
class PointerEvent : public SharedObject {
public:
    /// The id of the left mouse button; the right one is -2 and the middle one -3.
    static constexpr int kMouseId = -1;

    static void Describe(TypeBuilder<PointerEvent>& type);

    bool IsLeft() const { return button == PointerButton::Left; }
    /// The camera through which the press hit; null for an overlay.
    Ref<Camera> GetPressCamera() const { return pressRaycast.camera; }
    /// The position in a rectangle's own space, seen through the press camera.
    std::optional<Vector2> GetLocalPoint(const Transform& rectangle) const;

    /// A finger's id, or one of the mouse's.
    int pointerId = kMouseId;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    /// Counts quick presses on one node, from 1.
    int clickCount = 0;
    bool dragging = false;
    /// A handler clears it to keep the release from clicking.
    bool eligibleForClick = false;
    /// A handler clears it before the drag, to have the first movement begin it.
    bool useDragThreshold = true;
    RaycastResult currentRaycast;
    RaycastResult pressRaycast;
    /// The nodes that get the release, the click and the drag.
    Ref<SceneNode> pressNode;
    Ref<SceneNode> clickNode;
    Ref<SceneNode> dragNode;
};

}  // namespace engine
