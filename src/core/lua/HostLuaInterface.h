#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/script/Describable.h"

namespace engine {
class LuaTable;
}

namespace xgame {

/// The global Lua functions that the framework's lower layers call.
class HostLuaInterface {
public:
    using Language = engine::Callback<std::string(int id)>;

    static void Describe(engine::TypeBuilder<HostLuaInterface>& type);

    /// What the scripts' `get_static` gives for `id`; empty while nothing is bound.
    static std::string GetLanguage(int id);

    /// Binds the functions that the environment's table of globals holds now.
    static void InitAllInterface(const engine::LuaTable& globals);
    /// Also fires `OnUnbind`, before Lua closes.
    static void UnAllInterface();

    /// Where higher layers that bind Lua functions of their own let go of them.
    static engine::Callback<void()>& OnUnbind();
};

}  // namespace xgame
