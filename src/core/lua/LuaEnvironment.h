#pragma once

#include <memory>

#include "engine/script/LuaVm.h"
#include "engine/world/Component.h"

namespace xgame {

/// The one Lua environment of the app. Its component lives on the launcher's node: beginning, it
/// runs the prelude and `game.main`; then it ticks Lua once a frame. Lua closes after every other
/// component has gone, so that none still holds a script's function.
class LuaEnvironment : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LuaEnvironment>& type);

    /// Makes the loader that `require` consults. The launcher sets it, since the script bundles
    /// belong to the asset service.
    static inline engine::Callback<engine::LuaVm::ModuleLoader()> s_CreateLoader;

    /// The prelude's globals, and those that the framework asks of the game, as editor
    /// annotations.
    static std::string_view DescribePrelude();

    /// Null until the component is added.
    static LuaEnvironment* Instance();
    /// Null before the component begins, and after it has closed Lua.
    static engine::LuaVm* LuaEnv();

    /// A full collection, logged with the heap's size before and after.
    static void GC();
    /// Keeps the environment, with a warning, while the framework still holds any of its
    /// functions; they are listed in the log.
    static void DisposeLuaEnv();

private:
    void OnAttach() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void InitLuaEnv();
};

}  // namespace xgame
