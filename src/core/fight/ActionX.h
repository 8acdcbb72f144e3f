#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

namespace engine {
class Transform;
}

namespace xgame::XGame {

/// The callbacks that scripts hand to entities, agents, motions and loaders: `ActionX<>` takes
/// nothing, `ActionX<float, float>` a frame's (deltaTime, time), and so on. Assigning replaces
/// every handler; `Add` appends one.
template <class... Args>
using ActionX = engine::Callback<void(Args...)>;

/// Takes the transform of a loaded template.
using ActionXT = engine::Callback<void(engine::Ref<engine::Transform>)>;

}  // namespace xgame::XGame
