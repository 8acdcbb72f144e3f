/*
 * Checks the Lua environment that a host component brings up: the helpers it gives to scripts, a
 * main module that fails, and the end of the environment while a script's function is still held.
 * The fixture replaces the static loader factory with one that serves modules from a map, then
 * adds the host and steps one frame. After that, tests run chunks in the shared environment and
 * read the log.
 */
#include <map>

#include <gmock/gmock.h>

#include "core/lua/HostLuaInterface.h"
#include "core/lua/LuaEnvironment.h"
#include "engine/script/ScriptError.h"
#include "engine/world/SceneNode.h"
#include "sdk/device/DevicesComponent.h"
#include "support/GameTest.h"

namespace test {
namespace {

using xgame::LuaEnvironment;

class LuaHost : public GameTest {
protected:
    /// Adds the host, whose scripts are these modules, and lets it begin.
    LuaEnvironment& Start(std::map<std::string, std::string> modules) {
        // The factory and the loader it makes are both used after Start may have returned, so each
        // captures the map by value. A name that is not in the map yields nullopt.
        LuaEnvironment::s_CreateLoader = [modules] {
            return engine::LuaVm::ModuleLoader(
                [modules](std::string& name) -> std::optional<std::string> {
                    const auto found = modules.find(name);
                    if (found == modules.end()) return std::nullopt;
                    return found->second;
                });
        };
        auto& host = engine::SceneNode::Create("Host")->AddComponent<LuaEnvironment>();
        Step();
        return host;
    }

    // The chunk's name shows up in reports about its functions, such as the "check:1" expected
    // further down.
    void Run(std::string_view chunk) { LuaEnvironment::LuaEnv()->Run(chunk, "check"); }

    static constexpr const char* kMain = "return { main = function() print_info('main') end }";
};

// Dog is made before Animal gets Sit, so Dog.Sit stays nil: later changes to a base do not reach
// classes derived from it. Speak shows that an overridden method is still reached through
// Dog.base.
TEST_F(LuaHost, GivesScriptsClassesThatCopyTheirBaseOnce) {
    Start({{"game.main", kMain}});
    Run(R"(
        local Animal = class("Animal")
        function Animal:ctor(name) self.name = name end
        function Animal:Speak() return self.name .. " speaks" end
        local Dog = class(Animal, "Dog")
        function Dog:Speak() return Dog.base.Speak(self) .. " loudly" end
        function Animal:Sit() end

        local rex = Dog("Rex")
        assert(rex:Speak() == "Rex speaks loudly" and getmetatable(rex) == Dog)
        assert(Dog.__className == "Dog" and Animal.__className == "Animal" and Dog.base == Animal)
        assert(Dog.Sit == nil, "the base was copied when the class was made")
        local Plain = class("Plain")
        assert(next(Plain()) == nil, "an object without ctor starts empty")
    )");
}

TEST_F(LuaHost, LogsForScriptsThroughTheLogger) {
    log.Expect("[Lua]: careful");
    log.Expect("[Lua]: broken");
    Start({{"game.main", kMain}});
    Run(R"(
        print_info("hello") print_war("careful") print_err("broken")
        reportException("更新检查异常", "timed out", "")
    )");
    EXPECT_EQ(log.Count("INFO [Lua]: main"), 1);
    EXPECT_EQ(log.Count("INFO [Lua]: hello"), 1);
    EXPECT_EQ(log.Count("异常上报：ReportException name:更新检查异常 message:timed out"), 1);
}

TEST_F(LuaHost, StopsAtAnErrorInTheMainModuleAndBindsNothing) {
    log.Expect("LuaEnvironment::InitLuaEnv ");
    // get_static is defined before the error is raised. GetLanguage must still give an empty
    // string and not "text", which shows that a function left by a failed main module is not
    // bound.
    Start({{"game.main", "function get_static() return 'text' end error('no main')"}});
    EXPECT_EQ(log.Count("no main"), 1);
    EXPECT_EQ(log.Count("InitLuaEnv launcher finish."), 0);
    EXPECT_EQ(xgame::HostLuaInterface::GetLanguage(1), "");
}

TEST_F(LuaHost, KeepsLuaWhileTheFrameworkHoldsAScriptsFunction) {
    log.Expect("LuaEnvironment::DisposeLuaEnv 1 functions are still held");
    LuaEnvironment& host = Start({{"game.main", kMain}});
    // This stores a Lua function in a callback list of the framework, which is the one reference
    // that the disposal later reports.
    Run("DevicesComponent.onLowMemory = function() end");
    LuaEnvironment::GC();
    EXPECT_EQ(log.Count("LuaGCBefore:"), 1);
    EXPECT_EQ(log.Count("LuaGCAfter:"), 1);

    engine::Destroy(engine::Ref<engine::SceneNode>(&host.GetNode()));
    Step();
    // Although its host is gone, the environment stays, because the held function still needs it.
    // Clearing the callback list drops that reference, and the second disposal can then succeed.
    // "check:1" names the chunk and the line where the function was written.
    EXPECT_NE(LuaEnvironment::LuaEnv(), nullptr);
    EXPECT_EQ(log.Count("LuaEnv still referenced: check:1"), 1);
    xgame::DevicesComponent::s_OnLowMemory.Clear();
    LuaEnvironment::DisposeLuaEnv();
    EXPECT_EQ(LuaEnvironment::LuaEnv(), nullptr);
}

}  // namespace
}  // namespace test
