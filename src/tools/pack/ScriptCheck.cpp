#include "tools/pack/ScriptCheck.h"

#include <memory>
#include <new>
#include <stdexcept>

#include <lua.hpp>

namespace xgame::pack {

void CompileScript(std::string_view source, const std::string& path) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
    // A bare state: nothing that the script names exists, and nothing in it runs.
    const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    if (!lua) throw std::bad_alloc();
    const std::string chunkName = "=" + path;
    if (luaL_loadbuffer(lua.get(), source.data(), source.size(), chunkName.c_str()) != LUA_OK) {
        throw std::runtime_error(lua_tostring(lua.get(), -1));
    }
}

}  // namespace xgame::pack
