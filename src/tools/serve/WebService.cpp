/*
 * Plays two signed services and a plain address lookup on one HttpServer. Verify checks the
 * signature for the centre's routes and for the image routes, each group with its own salt, and
 * returns the signed parameters. The centre's replies go through Answer, which packs a code and
 * data; the image routes answer with plain JSON, a picture or a status. Orders and pictures live
 * in memory that the handlers hold.
 */
#include "tools/serve/WebService.h"

#include <atomic>
#include <optional>

#include "engine/base/Compression.h"
#include "engine/base/Json.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"

namespace xgame::serve {
namespace {

using engine::Json;

constexpr int kAccepted = 1000;
constexpr int kWrongSignature = 1001;
constexpr int kRefused = 1002;

/// "/type/name/a/1/sign/…" as "a=1&sign=…".
std::string PathAsQuery(const std::string& target) {
    // The leading slash yields an empty segment 0, so type and name are 1 and 2.
    constexpr size_t kFirstKey = 3;
    std::vector<std::string> segments = engine::Split(target, '/');
    // Without parameters the path has an empty segment here: "/type/name//sign/x" becomes
    // "&sign=x", so that Verify still finds its mark, with empty parameters before it.
    const bool hasNoParameters = segments.size() > kFirstKey && segments[kFirstKey].empty();
    std::string query = hasNoParameters ? "&" : "";
    for (size_t key = kFirstKey + hasNoParameters; key + 1 < segments.size(); key += 2) {
        query += segments[key] + "=" + segments[key + 1] + "&";
    }
    return std::string(engine::TrimEnd(query, "&"));
}

/// The parameters as they were sent, provided that the signature is theirs.
std::optional<std::string> Verify(const HttpRequest& request, const std::string& salt) {
    constexpr std::string_view kMark = "&sign=";
    const std::string query =
        request.Query().empty() ? PathAsQuery(request.target) : request.Query();
    const size_t mark = query.rfind(kMark);
    if (mark == std::string::npos) return std::nullopt;
    std::string parameters = query.substr(0, mark);
    // The parameters are hashed as they were sent, without decoding, with the salt after them.
    if (query.substr(mark + kMark.size()) != engine::Md5::Of(parameters + salt))
        return std::nullopt;
    return parameters;
}

/// Encoded so that the client's decoding gives the JSON text back.
HttpResponse Answer(int code, Json data = Json::Object()) {
    const std::string text = Json(Json::Object{{"code", code}, {"data", std::move(data)}}).Dump();
    // Backslashes are doubled, then the text is percent-encoded, then compressed; the client has
    // to undo this in the reverse order.
    return {.body =
                engine::ZlibCompress(engine::PercentEncode(engine::Replace(text, "\\", "\\\\")))};
}

void ServeCentre(HttpServer& server, const WebServiceOptions& options) {
    const auto route = [&](const std::string& prefix, const HttpServer::Handler& handler) {
        // The handler and the salt are copied, because the references may be dead by the time a
        // request comes.
        server.Route(prefix, [handler, salt = options.centreSalt](const HttpRequest& request) {
            // Tests whether there is a value, not whether it is empty: a signed request without
            // parameters passes.
            return Verify(request, salt) ? handler(request) : Answer(kWrongSignature);
        });
    };
    route("/client/", [](const HttpRequest&) { return Answer(kAccepted); });
    route("/client/get_version", [url = options.contentUrl](const HttpRequest&) {
        // The content address is encoded here and again with the whole reply, so it is still
        // encoded once after the reply has been decoded.
        return Answer(kAccepted, Json::Object{{"platform", "local"},
                                              {"htPlatform", ""},
                                              {"verifyApp", 0},
                                              {"force", 0},
                                              {"resUrl", engine::PercentEncode(url)},
                                              {"resUrl2", ""}});
    });
    route("/login/", [](const HttpRequest& request) {
        return Answer(request.Parameter("passport").empty() ? kRefused : kAccepted);
    });
    // The counter sits behind a shared pointer because an atomic cannot be copied along with the
    // lambda. It starts at 0 and is raised before use, so the first order is 1.
    route("/order/", [orders = std::make_shared<std::atomic<int>>()](const HttpRequest&) {
        return Answer(kAccepted, Json::Object{{"order_id", std::to_string(++*orders)}});
    });
}

void ServeImages(HttpServer& server, const std::string& salt) {
    struct Album {
        std::mutex mutex;
        std::map<std::string, std::string> pictures;
    };
    const auto album = std::make_shared<Album>();

    server.Route("/upImage.php", [album, salt](const HttpRequest& request) -> HttpResponse {
        const auto name = Verify(request, salt);
        if (!name) return {.status = kBadRequest};
        const std::scoped_lock lock(album->mutex);
        // The signed parameter text itself is the key, so the same parameters in another order
        // name another picture, and a second upload under one key replaces the first.
        album->pictures[*name] = request.body;
        return {.body = Json(Json::Object{{"code", kAccepted}}).Dump()};
    });
    server.Route("/downImage.php", [album, salt](const HttpRequest& request) -> HttpResponse {
        const auto name = Verify(request, salt);
        if (!name) return {.status = kBadRequest};
        const std::scoped_lock lock(album->mutex);
        const auto found = album->pictures.find(*name);
        if (found == album->pictures.end()) return {.status = kNotFound};
        return {.body = found->second};
    });
}

}  // namespace

void ServeWebService(HttpServer& server, const WebServiceOptions& options) {
    ServeCentre(server, options);
    ServeImages(server, options.imageSalt);
    server.Route("/ip", [](const HttpRequest& request) {
        return HttpResponse{.body = request.remoteAddress + "\n"};
    });
}

}  // namespace xgame::serve
