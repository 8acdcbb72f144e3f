/*
 * Checks the border between C++ and Lua: loading modules, holding Lua functions from C++ and
 * reading tables. Errors raised in Lua must arrive as C++ exceptions with their text.
 */
#include <gmock/gmock.h>

#include "engine/script/LuaVm.h"
#include "engine/script/Signature.h"
#include "support/Throws.h"

namespace engine {
namespace {

TEST(LuaVm, RequireAsksTheLoadersAndNamesTheChunk) {
    LuaVm vm;
    // A loader returns the source, or nullopt if it does not know the module. It may rewrite the
    // name, and errors in the chunk then carry the new one, as in "lua/game/main.lua:1: oops".
    vm.AddLoader([](std::string& name) -> std::optional<std::string> {
        if (name == "unreadable") throw std::runtime_error("the disk is gone");
        if (name != "game.main") return std::nullopt;
        name = "lua/game/main.lua";
        return "return { main = function() error('oops') end }";
    });
    EXPECT_THROWS(vm.Run("require('game.main').main()", "launcher"), "lua/game/main.lua:1: oops");
    EXPECT_THROWS(vm.Run("require 'other'", "launcher"), "module 'other' not found");
    EXPECT_THROWS(vm.Run("require 'unreadable'", "launcher"), "the disk is gone");
    EXPECT_THROWS(vm.Run("not Lua", "launcher"), "launcher:1:");
}

TEST(LuaVm, ReportsHeldFunctionsAndDisarmsThemOnClosing) {
    auto vm = std::make_unique<LuaVm>();
    auto dropped = vm->Run("return function() end", "dropped");
    const auto held = vm->Run("\nreturn function() return 1 end", "view").As<Callback<int()>>();
    dropped = {};
    EXPECT_THAT(vm->ListHeldFunctions(), testing::ElementsAre("view:2"));
    EXPECT_EQ(held(), 1);
    // The callback outlives its VM; calling it then gives the default 0 instead of touching the
    // closed state.
    vm = nullptr;
    EXPECT_EQ(held(), 0);
}

TEST(LuaVm, ATablesMetamethodsCannotEscape) {
    LuaVm vm;
    const auto table =
        vm.Run("return setmetatable({ a = 1 }, { __index = function() error('no') end })", "t")
            .As<LuaTable>();
    // The key exists, so __index is not asked; for "b" it is, and its error is thrown.
    EXPECT_EQ(table.Get<int>("a"), 1);
    EXPECT_THROWS(table.Get("b"), "no");
    EXPECT_THROWS(table.Get<bool>("a"), "expected boolean, got number");
}

}  // namespace
}  // namespace engine
