#pragma once

#include <optional>

#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace xgame::fight {

/// Where a world point seen by the 3D camera stands on an interface rectangle seen by the
/// interface camera: the two cameras' viewports are matched, so the interface may draw at
/// another size than the scene. x and y are the rectangle's local point; z is the point's depth
/// before the 3D camera, below 0 behind it. Nothing when the rectangle's plane is missed.
std::optional<engine::Vector3> ProjectOnRect(const engine::Camera& sceneCamera,
                                             engine::Camera& uiCamera,
                                             const engine::Transform& rectangle,
                                             engine::Vector3 worldPoint);

}  // namespace xgame::fight
