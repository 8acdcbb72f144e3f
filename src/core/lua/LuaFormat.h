#pragma once

#include <string>
#include <string_view>

#include "engine/base/Format.h"

namespace engine {
class LuaValue;
struct LuaArguments;
}  // namespace engine

namespace xgame {

/// Numbers stay numbers, so that a style such as "{0:f2}" applies to them.
engine::FormatArg ToFormatArg(const engine::LuaValue& value);

/// A composite format with a script's arguments, which may also come as one plain list.
std::string FormatLuaArguments(std::string_view format, const engine::LuaArguments& arguments);

}  // namespace xgame
