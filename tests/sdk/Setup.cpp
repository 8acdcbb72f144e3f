/*
 * Registers the SDK types and a script object, Test.SdkMode, that runs an HTTP server and points
 * the app's configuration at it. Its constructor writes the configuration files and has the app
 * read them. After that a script can set replies, stall paths and see which targets were
 * requested. The server is a member, so the object has to live as long as the test makes requests.
 */
#include "support/Setup.h"

#include "core/config/XConfig.h"
#include "engine/base/Compression.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/device/AppFolders.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/Application.h"
#include "sdk/SdkTypes.h"
#include "sdk/VorelSdkProxy.h"
#include "tools/serve/WebService.h"

namespace {

using namespace xgame;
using engine::Json;

/// Puts the app in SDK mode, with a web service of its own.
class SdkMode : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<SdkMode>& type) {
        type.Constructor<>()
            .Method<&SdkMode::Reply>("Reply(prefix, text, status)", serve::kOk)
            .Method<&SdkMode::Stall>("Stall(path)")
            .Property<&SdkMode::GetTargets>("targets")
            .Field<&VorelSdkProxy::s_OpenAlert>("openAlert")
            .Field<&VorelSdkProxy::s_CloseAlert>("closeAlert")
            .Function<+[] { engine::Application::s_OnLowMemory(); }>("RunLowOnMemory");
    }

    // The order counts: the server member already exists here, so its addresses can go into
    // default.xcfg, and that file has to be written before ReadConfigAtFile reads it.
    SdkMode() {
        const Json config = Json::Object{{"m_CenterUrl", m_Server.Url()},
                                         {"m_ImageUrl", m_Server.Url("/")},
                                         {"m_ChannelName", "shop"},
                                         {"m_SDKPattern", true}};
        const std::string& app = engine::AppFolders::Shipped();
        engine::WriteFile(app + "/default.xcfg", config.Dump());
        // These two values have to equal the first two given to ServeWebService below, so that the
        // app and the service work with the same ones.
        engine::WriteFile(app + "/services.json", R"({"centreSalt": "sea", "imageSalt": "rock"})");
        XConfig::ReadConfigAtFile();
        serve::ServeWebService(m_Server, {"sea", "rock", "http://127.0.0.1/content/"});
    }

private:
    // The body is compressed with zlib, so a client has to inflate it to get the script's text
    // back.
    void Reply(const std::string& prefix, const std::string& text, int status) {
        const serve::HttpResponse reply{.status = status, .body = engine::ZlibCompress(text)};
        // The handler keeps its own copy of the reply, which it gives to each request after this
        // method has returned.
        m_Server.Route(prefix, [reply](const serve::HttpRequest&) { return reply; });
    }

    void Stall(const std::string& path) { m_Server.Faults().Add(path, serve::Fault::Stall()); }

    // Makes a new list at each call, so a script has to read the property again to see later
    // requests.
    std::vector<std::string> GetTargets() const {
        std::vector<std::string> targets;
        for (const auto& request : m_Server.Requests()) targets.push_back(request.target);
        return targets;
    }

    serve::HttpServer m_Server;
};

}  // namespace

void test::SetUpFolder(engine::TypeRegistry& types) {
    RegisterSdkTypes(types);
    types.Add<SdkMode>("Test.SdkMode");
}
