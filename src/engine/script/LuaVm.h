#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/LuaValue.h"

namespace engine {

namespace lua {
struct Link;
}

/// A Lua environment in which every registered type is a global. Main thread only.
class LuaVm {
public:
    /// Gives a module's source or compiled chunk, if it has it. It may replace `name` by what the
    /// chunk should be called in tracebacks.
    using ModuleLoader = Callback<std::optional<std::string>(std::string& name)>;

    LuaVm();
    /// Logs the functions that C++ still holds; they and all other held values turn nil. Never
    /// destroy the environment from inside a script.
    ~LuaVm();
    LuaVm(const LuaVm&) = delete;
    LuaVm& operator=(const LuaVm&) = delete;

    /// The environment that was made last and still exists, or null.
    static LuaVm* Current();

    /// Compiles a chunk. Throws `ScriptError`.
    LuaFunction Load(std::string_view chunk, std::string_view name);
    /// Runs a chunk and gives its first result. Throws `ScriptError`.
    LuaValue Run(std::string_view chunk, std::string_view name);

    LuaTable Globals();
    LuaTable NewTable();

    /// `require` asks `package.preload` and then the loaders, in order. It reads no other files.
    void AddLoader(ModuleLoader loader);

    /// A small step of garbage collection, for once a frame.
    void Tick();
    void CollectGarbage();
    int GetHeapKilobytes() const;

    /// Where each Lua function that C++ still holds was defined, as "chunk:line". Collects first.
    std::vector<std::string> ListHeldFunctions();

    /// For hand-written bindings.
    lua_State* GetState() const;

private:
    static int SearchModule(lua_State* lua);

    std::shared_ptr<lua::Link> m_Link;
    std::vector<ModuleLoader> m_Loaders;
};

}  // namespace engine
