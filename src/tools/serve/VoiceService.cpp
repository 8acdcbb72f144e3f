/*
 * Keeps uploaded voices in memory and gives them back by number. Both handlers share one Voices
 * object, which lives as long as either of them, and both check the signature with IsSigned before
 * they touch it.
 */
#include "tools/serve/VoiceService.h"

#include "engine/base/Json.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"

namespace xgame::serve {
namespace {

using engine::Json;

constexpr int kAccepted = 1;
constexpr int kWrongSignature = 2;

struct Voices {
    std::mutex mutex;
    std::map<std::string, std::string> byId;
};

/// "sign" signs the decoded parameters before it, and "99" those parameters as they were sent.
bool IsSigned(const HttpRequest& request, const std::string& salt) {
    const std::string query = request.Query();
    // Splits off the last parameter, whichever it is. Without an "&" the whole query counts as
    // parameters, and neither comparison can hold, as each adds a signature to it.
    const std::string parameters = query.substr(0, query.rfind('&'));
    return query == parameters + "&99=" + engine::Md5::Of(parameters + salt) ||
           query ==
               parameters + "&sign=" + engine::Md5::Of(engine::PercentDecode(parameters) + salt);
}

}  // namespace

void ServeVoiceService(HttpServer& server, const std::string& salt) {
    const auto voices = std::make_shared<Voices>();
    server.Route(
        "/sy_voice/upVoice.php", [voices, salt](const HttpRequest& request) -> HttpResponse {
            if (!IsSigned(request, salt))
                return {.body = Json(Json::Object{{"code", kWrongSignature}}).Dump()};
            const std::scoped_lock lock(voices->mutex);
            // Voices are not removed, so the size plus one is a free number; the lock keeps two
            // uploads from taking the same one.
            const std::string id = std::to_string(voices->byId.size() + 1);
            voices->byId[id] = request.body;
            return {.body = Json(Json::Object{{"code", kAccepted}, {"voiceId", id}}).Dump()};
        });
    server.Route("/sy_voice/downVoice.php",
                 [voices, salt](const HttpRequest& request) -> HttpResponse {
                     if (!IsSigned(request, salt)) return {.status = kBadRequest};
                     const std::scoped_lock lock(voices->mutex);
                     const auto found = voices->byId.find(request.Parameter("voiceId"));
                     if (found == voices->byId.end()) return {.status = kNotFound};
                     return {.body = found->second};
                 });
}

}  // namespace xgame::serve
