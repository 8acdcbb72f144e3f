#pragma once

#include "engine/world/Routine.h"
#include "engine/world/SceneNode.h"

namespace xgame {

/// The last steps of the start-up, once the content is current: the loader options, the sound, the
/// shaders, a notice for one emulator, and then the Lua host on the launcher's node. A sound or
/// shader failure ends the start-up with an alert whose buttons lead nowhere.
class GameInitialisation {
public:
    static engine::Routine Run(engine::Ref<engine::SceneNode> launcher);

private:
    static void StopWithAlert(int textId);
};

}  // namespace xgame
