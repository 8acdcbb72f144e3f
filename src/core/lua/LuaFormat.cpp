/*
 * Turns script values into native format arguments and formats them.
 */
#include "core/lua/LuaFormat.h"

#include "engine/script/LuaValue.h"

namespace xgame {

using engine::LuaValue;

engine::FormatArg ToFormatArg(const LuaValue& value) {
    switch (value.GetType()) {
        case LuaValue::Type::Nil: return nullptr;
        case LuaValue::Type::Boolean: return value.As<bool>();
        case LuaValue::Type::Integer: return value.As<int64_t>();
        case LuaValue::Type::Number: return value.As<double>();
        // Strings, tables and other types have no numeric style and go in as text.
        default: return value.ToText();
    }
}

std::string FormatLuaArguments(std::string_view format, const engine::LuaArguments& arguments) {
    std::vector<LuaValue> values = arguments.values;
    // A lone list is unpacked, so "{0}/{1}" with {3, 4} gives 3/4; an empty or purely keyed table
    // has length 0 and stays one argument.
    if (values.size() == 1 && values[0].GetType() == LuaValue::Type::Table &&
        values[0].As<engine::LuaTable>().Length() > 0) {
        values = values[0].As<std::vector<LuaValue>>();
    }
    std::vector<engine::FormatArg> args;
    for (const LuaValue& value : values) args.push_back(ToFormatArg(value));
    return engine::FormatList(format, args);
}

}  // namespace xgame
