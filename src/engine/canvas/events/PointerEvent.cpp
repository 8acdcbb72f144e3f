/*
 * Shows the pointer event to scripts and converts its position into a rectangle's own space.
 */
#include "engine/canvas/events/PointerEvent.h"

#include "engine/canvas/ScreenSpace.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace engine {

void PointerEvent::Describe(TypeBuilder<PointerEvent>& type) {
    type.Constructor<>()
        .Field<&PointerEvent::pointerId>("pointerId")
        .Field<&PointerEvent::button>("button")
        .Field<&PointerEvent::position>("position")
        .Field<&PointerEvent::delta>("delta")
        .Field<&PointerEvent::pressPosition>("pressPosition")
        .Field<&PointerEvent::scrollDelta>("scrollDelta")
        .Field<&PointerEvent::clickCount>("clickCount")
        .Field<&PointerEvent::dragging>("dragging")
        .Field<&PointerEvent::eligibleForClick>("eligibleForClick")
        .Field<&PointerEvent::useDragThreshold>("useDragThreshold")
        .Field<&PointerEvent::currentRaycast>("currentRaycast")
        .Field<&PointerEvent::pressRaycast>("pressRaycast")
        .Field<&PointerEvent::pressNode>("pressNode")
        .Field<&PointerEvent::clickNode>("clickNode")
        .Field<&PointerEvent::dragNode>("dragNode")
        .Property<&PointerEvent::GetPressCamera>("pressCamera")
        .Method<&PointerEvent::GetLocalPoint>("GetLocalPoint(rectangle)");
}

// The camera comes from the press, not from the current hit, so a drag that wanders over another
// canvas is still measured through the camera it began with. Release leaves pressRaycast alone, so
// that camera also serves after the release, until the next press replaces it.
std::optional<Vector2> PointerEvent::GetLocalPoint(const Transform& rectangle) const {
    // An infinite or NaN position has no place in the rectangle, so the caller gets no point.
    if (!position.IsFinite()) return std::nullopt;
    return ScreenSpace::ToLocalPoint(rectangle, position, GetPressCamera());
}

}  // namespace engine
