#include "support/Setup.h"

#include <map>

#include "core/lua/LuaEnvironment.h"
#include "devtools/DevtoolsTypes.h"
#include "drawing/Drawing.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Sha256.h"
#include "engine/device/AppFolders.h"
#include "engine/script/TypeBuilder.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/SceneNode.h"
#include "installing/ScriptedGame.h"
#include "tools/serve/HttpServer.h"

namespace {

using namespace xgame;

/// A developer's machine that serves one script where the debug page asks for it.
class DevHost : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<DevHost>& type) {
        type.Constructor<std::string>("script")
            .Property<&DevHost::GetHost>("host")
            .Method<&DevHost::CountRequests>("CountRequests")
            .Function<&DevHost::Trust>("Trust(digest)")
            .Function<&engine::Sha256Of>("Sha256(text)")
            .Function<&DevHost::StartLua>("StartLua(modules)");
    }

    explicit DevHost(std::string script) {
        m_Server.Route("/res/Inject/LuaMain.lua", [script](const serve::HttpRequest&) {
            return serve::HttpResponse{.body = script};
        });
    }

    std::string GetHost() const { return "127.0.0.1:" + std::to_string(m_Server.Port()); }
    int CountRequests() const { return m_Server.CountRequests("/res/Inject/LuaMain.lua"); }

    /// Ships the build's settings with this digest, before anything reads them.
    static void Trust(const std::string& digest) {
        const engine::Json services = engine::Json::Object{{"injectDigest", digest}};
        engine::WriteFile(engine::AppFolders::Shipped() + "/services.json", services.Dump());
    }

    /// Starts the app's Lua environment, whose modules are these.
    static void StartLua(const std::map<std::string, std::string>& modules) {
        LuaEnvironment::s_CreateLoader = [modules] {
            return engine::LuaVm::ModuleLoader(
                [modules](std::string& name) -> std::optional<std::string> {
                    const auto found = modules.find(name);
                    if (found == modules.end()) return std::nullopt;
                    return found->second;
                });
        };
        engine::SceneNode::Create("Host")->AddComponent<LuaEnvironment>();
    }

private:
    serve::HttpServer m_Server;
};

}  // namespace

void test::SetUpFolder(engine::TypeRegistry& types) {
    RegisterDevtoolsTypes(types);
    types.Add<DevHost>("Test.DevHost");
    types.Add<test::ScriptedGame>("Test.Game");
    test::RegisterDrawingTypes(types);
}
