/*
 * Carries a world point through the scene camera's screen and viewport into the interface camera's
 * screen, then onto the rectangle's plane.
 */
#include "fight/frame/UiProjection.h"

#include "engine/canvas/ScreenSpace.h"
#include "engine/render/Camera.h"

namespace xgame::fight {

std::optional<engine::Vector3> ProjectOnRect(const engine::Camera& sceneCamera,
                                             engine::Camera& uiCamera,
                                             const engine::Transform& rectangle,
                                             engine::Vector3 worldPoint) {
    const engine::Vector3 screen = sceneCamera.WorldToScreenPoint(worldPoint);
    const engine::Vector3 viewport = sceneCamera.ScreenToViewportPoint(screen);
    // Viewport fractions do not depend on resolution: the middle of a 960-pixel-wide view, 480,
    // becomes 0.5 and then 960 on a 1920-pixel-wide one.
    const engine::Vector3 uiScreen = uiCamera.ViewportToScreenPoint(viewport);
    const auto local = engine::ScreenSpace::ToLocalPoint(
        rectangle, engine::Vector2(uiScreen.x, uiScreen.y), &uiCamera);
    if (!local) return std::nullopt;
    return engine::Vector3(local->x, local->y, screen.z);
}

}  // namespace xgame::fight
