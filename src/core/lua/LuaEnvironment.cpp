/*
 * Owns the single Lua state and drives it from a component's life cycle. Starting creates the
 * state, installs the loader, runs the prelude and then the game's launcher, and binds the
 * functions that the framework calls. Each frame ticks the state, and destruction unbinds those
 * functions before it tries to close it. The component reference and the state sit in one immortal
 * host, so the static accessors work without a component and the state can outlast the one that
 * made it.
 */
#include "core/lua/LuaEnvironment.h"

#include "core/XLogger.h"
#include "core/config/XConfig.h"
#include "core/lua/HostLuaInterface.h"
#include "engine/base/Immortal.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/World.h"

namespace xgame {
namespace {

/// Globals that every game's scripts may count on.
constexpr std::string_view kPrelude = R"lua(
function print_info(text) XLogger.INFO("[Lua]: " .. tostring(text)) end
function print_err(text) XLogger.ERROR("[Lua]: " .. tostring(text)) end
function print_war(text) XLogger.WARNING("[Lua]: " .. tostring(text)) end

function reportException(name, message, stackTrace)
    XLogger.ReportException(name, message, stackTrace)
end

-- A class copies its base's members once, when it is defined.
function class(base, className)
    local cls = {}
    if type(base) == "table" then
        for key, value in pairs(base) do cls[key] = value end
        cls.base = base
        cls.__className = className
    else
        cls.__className = base
    end
    cls.__index = cls
    return setmetatable(cls, {
        __call = function(self, ...)
            local object = setmetatable({}, self)
            if object.ctor then object:ctor(...) end
            return object
        end,
    })
end
)lua";

// The Lua state never runs this text, so a changed signature or global in kPrelude has to be
// repeated here.
constexpr std::string_view kPreludeAnnotations = R"lua(---Logs "[Lua]: " and the text at INFO.
---@param text any
function print_info(text) end

---Logs "[Lua]: " and the text at ERROR.
---@param text any
function print_err(text) end

---Logs "[Lua]: " and the text at WARNING.
---@param text any
function print_war(text) end

---Hands a script's error to the logger's exception report.
---@param name string
---@param message string
---@param stackTrace string
function reportException(name, message, stackTrace) end

---Makes a class table: calling it makes an object and calls its `ctor` with the arguments. A base
---table's members are copied into the class once, here; a text in its place names a class
---without base.
---@param base table|string
---@param className? string
---@return table
function class(base, className) end

---The game defines it: the text of a numeric id, for the framework's own fixed texts.
---@type (fun(id: integer): string)?
get_static = nil
)lua";

constexpr std::string_view kMain = " local launcher = require 'game.main' launcher.main()";
constexpr std::string_view kEditorMain =
    " local launcher = require 'game.main' launcher.main_editor()";

struct Host {
    engine::Ref<LuaEnvironment> instance;
    std::unique_ptr<engine::LuaVm> lua;
};

Host& TheHost() {
    return engine::Immortal<Host>();
}

bool IsEditorModel() {
    // Without a default config the normal entry point is used.
    const auto config = XConfig::GetDefaultConfig();
    return config && config->isEditorModel;
}

}  // namespace

std::string_view LuaEnvironment::DescribePrelude() {
    return kPreludeAnnotations;
}

void LuaEnvironment::Describe(engine::TypeBuilder<LuaEnvironment>& type) {
    type.Property<&LuaEnvironment::Instance>("Instance").Function<&LuaEnvironment::GC>("GC");
}

LuaEnvironment* LuaEnvironment::Instance() {
    const auto& instance = TheHost().instance;
    return instance ? &*instance : nullptr;
}

engine::LuaVm* LuaEnvironment::LuaEnv() {
    return TheHost().lua.get();
}

void LuaEnvironment::GC() {
    engine::LuaVm* lua = LuaEnv();
    if (!lua) return;
    XLogger::InfoFormat("LuaGCBefore:{0}", lua->GetHeapKilobytes());
    lua->CollectGarbage();
    XLogger::InfoFormat("LuaGCAfter:{0}", lua->GetHeapKilobytes());
}

void LuaEnvironment::DisposeLuaEnv() {
    std::unique_ptr<engine::LuaVm>& lua = TheHost().lua;
    if (!lua) return;
    // Closing now would leave native callbacks that still hold functions pointing into a dead
    // state, so each holder is logged and the state stays.
    const std::vector<std::string> held = lua->ListHeldFunctions();
    if (held.empty()) return lua.reset();
    for (const std::string& place : held) XLogger::INFO("LuaEnv still referenced: " + place);
    XLogger::WarningFormat("LuaEnvironment::DisposeLuaEnv {0} functions are still held",
                           static_cast<int>(held.size()));
}

void LuaEnvironment::OnAttach() {
    TheHost().instance = engine::Ref<LuaEnvironment>(this);
}

void LuaEnvironment::OnStart() {
    // A failing script is logged here and goes no further; the state was stored before the scripts
    // ran, so it stays and is still ticked.
    try {
        InitLuaEnv();
    } catch (const std::exception& error) {
        XLogger::ERROR(std::string("LuaEnvironment::InitLuaEnv ") + error.what());
    }
}

void LuaEnvironment::InitLuaEnv() {
    std::unique_ptr<engine::LuaVm>& lua = TheHost().lua;
    // A state that DisposeLuaEnv had to keep also counts, so a later start then ends in the log
    // with this error.
    if (lua) throw std::logic_error("there is one Lua environment at a time");
    lua = std::make_unique<engine::LuaVm>();
    // The loader must be in place before the launcher runs, as that requires game.main.
    if (s_CreateLoader) lua->AddLoader(s_CreateLoader());
    XLogger::DEBUG("LuaEnvironment::InitLuaEnv launcher .");
    // Runs first so that the game's modules can already use class and the print functions while
    // they load.
    lua->Run(kPrelude, "m_init");
    lua->Run(IsEditorModel() ? kEditorMain : kMain, "launcher");
    XLogger::DEBUG("LuaEnvironment::InitLuaEnv launcher finish.");
    // Comes last because get_static is read from the globals once, and the game defines it while
    // launching; a launcher that throws skips this binding.
    HostLuaInterface::InitAllInterface(lua->Globals());
}

void LuaEnvironment::OnFrame() {
    if (engine::LuaVm* lua = LuaEnv()) lua->Tick();
}

void LuaEnvironment::OnDestroy() {
    // Has to precede the check for held functions, since the bound get_static and those of the
    // OnUnbind handlers could otherwise count as held.
    HostLuaInterface::UnAllInterface();
    if (!engine::World::IsShuttingDown()) return DisposeLuaEnv();
    // Other components let go of their scripts' functions as they are destroyed, in no set order.
    engine::World::On(engine::World::Phase::Shutdown).Add([] { TheHost().lua.reset(); });
}

}  // namespace xgame
