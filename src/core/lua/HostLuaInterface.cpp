/*
 * Holds the Lua function that native code calls for texts, plus a callback for other holders of
 * Lua functions. Binding replaces the held function; unbinding drops it and then tells the others.
 */
#include "core/lua/HostLuaInterface.h"

#include "engine/base/Immortal.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {
namespace {

struct Bindings {
    HostLuaInterface::Language language;
};

// Kept apart from Bindings so that clearing the bindings leaves the registered handlers in place
// for this and later unbindings.
struct Unbinding {
    engine::Callback<void()> handlers;
};

}  // namespace

void HostLuaInterface::Describe(engine::TypeBuilder<HostLuaInterface>& type) {
    type.Function<&HostLuaInterface::GetLanguage>("GetLanguage(id)")
        .Function<&HostLuaInterface::InitAllInterface>("InitAllInterface(globals)")
        .Function<&HostLuaInterface::UnAllInterface>("UnAllInterface");
}

std::string HostLuaInterface::GetLanguage(int id) {
    return engine::Immortal<Bindings>().language(id);
}

void HostLuaInterface::InitAllInterface(const engine::LuaTable& globals) {
    engine::Immortal<Bindings>().language = globals.Get<Language>("get_static");
}

void HostLuaInterface::UnAllInterface() {
    engine::Immortal<Bindings>() = {};
    engine::Immortal<Unbinding>().handlers();
}

engine::Callback<void()>& HostLuaInterface::OnUnbind() {
    return engine::Immortal<Unbinding>().handlers;
}

}  // namespace xgame
