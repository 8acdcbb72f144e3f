#pragma once

#include "engine/render/shader/PropertyId.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

/// Scripts name a shader property by its text.
template <>
struct Marshal<PropertyId> : Marshal<std::string_view> {
    static PropertyId Get(lua_State* lua, int index) { return lua::GetText(lua, index); }
};

}  // namespace engine
