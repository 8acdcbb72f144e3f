#include "core/config/ServiceSettings.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/device/AppFolders.h"

namespace xgame {
namespace {

ServiceSettings Read(const std::string& path) {
    if (!engine::FileExists(path)) return {};
    try {
        const engine::Json json = engine::Json::Parse(engine::ReadFile(path));
        const auto text = [&](std::string_view key) {
            const engine::Json* value = json.Find(key);
            return value ? value->AsText() : "";
        };
        return {text("centreSalt"), text("imageSalt"), text("voiceUrl"), text("injectDigest")};
    } catch (const std::exception&) {  // The parser's own message could quote a salt.
        engine::LogError(path + ": expected a JSON object of texts");
        return {};
    }
}

}  // namespace

const ServiceSettings& ServiceSettings::Get() {
    static const auto& s_Settings =
        *new ServiceSettings(Read(engine::AppFolders::Shipped() + "/services.json"));
    return s_Settings;
}

}  // namespace xgame
