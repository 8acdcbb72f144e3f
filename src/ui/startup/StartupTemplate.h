#pragma once

#include <string_view>

#include "engine/base/Ref.h"

namespace engine {
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame {

/// Makes the screen of a start-up class from the first template of its own bundle, read from the
/// downloaded bundles first and from the shipped files second. The bundle is closed again, keeping
/// the template. Null, after a warning headed "`owner`::Load . ", when that fails.
engine::Ref<engine::SceneNode> InstantiateStartupTemplate(std::string_view owner,
                                                          std::string_view bundleName,
                                                          engine::Transform& parent);

}  // namespace xgame
