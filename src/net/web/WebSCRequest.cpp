/*
 * Sends the game's web requests and reports each outcome through a response or an error callback.
 * A public method builds the address, signing the parameters for the centre and image services,
 * and picks the verb and a decoder for the reply. It then calls `Start`, which hands the coroutine
 * `Run` to the `TimerManager`; `Run` sends the request, looks at it once a frame until it is done
 * or late, and decodes the reply. `Describe` and `RegisterWebServiceTypes` offer these methods to
 * scripts.
 */
#include "net/web/WebSCRequest.h"

#include <functional>
#include <optional>

#include "core/XLogger.h"
#include "core/config/ServiceSettings.h"
#include "core/config/XConfig.h"
#include "core/timers/TimerManager.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Utf16.h"
#include "engine/script/LuaValue.h"
#include "engine/script/TypeRegistry.h"
#include "engine/web/Url.h"
#include "engine/web/WebRequest.h"
#include "engine/world/Time.h"
#include "net/web/Secrets.h"
#include "net/web/WebReply.h"

namespace xgame {
namespace {

using engine::LuaTable;
using engine::WebRequest;
using ErrorAction = WebSCRequest::ErrorAction;
using ResponseAction = WebSCRequest::ResponseAction;
using Decoder = std::function<std::string(const WebRequest&)>;

/// The services expect the bare bytes under this type, without multipart framing.
constexpr char kImageType[] = "multipart/form-data";
constexpr char kAddressLine[] = "WebSCRequest::GenSCParameters. {0}";
// A double, so that the division in `Run` keeps fractions: a timeout of 1500 becomes 1.5 seconds,
// not 1.
constexpr double kMillisecondsPerSecond = 1000;

// Takes the raw bytes, since a compressed body is no text, and inflates before it decodes. A
// `std::exception` from either step is caught in `Run` and becomes an error callback.
std::string AsCentreReply(const WebRequest& request) {
    return WebReply::Decode(WebReply::Decompress(request.GetData()));
}

std::string AsEncodedText(const WebRequest& request) {
    return WebReply::Decode(request.GetText());
}

std::string AsPlainText(const WebRequest& request) {
    return request.GetText();
}

/// The reply's text goes to the log, as far as a line should hold: a refusal may quote the signed
/// address, and a picture is no text.
std::string AsImage(const WebRequest& request) {
    constexpr std::size_t kLoggedText = 1024;
    std::string text = engine::ToUtf8(engine::ToUtf16(request.GetText()));
    if (text.size() > kLoggedText) {
        // A byte of the form 10xxxxxx continues a character, so the cut moves back to a
        // character's first byte. With a three-byte character at 1023 to 1025, it goes from 1024
        // to 1023 and the whole character is left out.
        std::size_t cut = kLoggedText;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = engine::Format("{0}... ({1} bytes)", std::string_view(text).substr(0, cut),
                              request.GetData().size());
    }
    engine::LogInfo(HideSecrets(text));
    return request.GetData();
}

/// `name` is what the log calls the request: its address without secrets.
engine::Routine Run(std::shared_ptr<WebRequest> request, std::string name, Decoder decode,
                    ResponseAction response, ErrorAction errAction, int timeout) {
    using enum WebSCRequest::ErrorType;
    const double deadline = engine::Time::RealNow() + timeout / kMillisecondsPerSecond;
    request->Send();
    while (!request->IsDone()) {
        // `IsDone` is asked first, so a reply that arrived during the last frame still counts even
        // when the deadline has passed. The test runs once a frame, so a time-out is noticed up to
        // a frame late.
        if (timeout > 0 && engine::Time::RealNow() > deadline) {
            // The callback sees the request before it is aborted. An exception leaving this call
            // would skip `Abort`; the later callbacks have no work after them.
            errAction.CallEachGuarded(TimeOut, request);
            request->Abort();  // A script may still hold it.
            co_return;
        }
        co_await engine::NextFrame();
    }

    // Checked before `response`, so a failure is reported even to a caller that wants no reply.
    // Without a response callback the reply is not decoded at all.
    if (!request->GetError().empty()) co_return errAction(Request, request);
    if (!response) co_return;
    // Keeps decoding apart from the callback: were `response` called inside the `try`, its own
    // exception would be taken for a bad reply and lead to a second callback. An empty decoded
    // string is still data and goes to `response`.
    std::optional<std::string> data;
    try {
        data = decode(*request);
    } catch (const std::exception& error) {
        engine::LogError(engine::Format("WebSCRequest: the reply to {0} cannot be read: {1}", name,
                                        error.what()));
    }
    if (data) {
        response(*data);
    } else {
        errAction(Request, request);
    }
}

// `Run` takes its parameters by value, so the coroutine holds its own request, decoder and
// callbacks after this function has returned. References would dangle there.
void Start(std::shared_ptr<WebRequest> request, std::string name, const Decoder& decode,
           const ResponseAction& response, const ErrorAction& errAction, int timeout) {
    TimerManager::AddCoroutine(
        Run(std::move(request), std::move(name), decode, response, errAction, timeout));
}

void Start(std::shared_ptr<WebRequest> request, const Decoder& decode,
           const ResponseAction& response, const ErrorAction& errAction, int timeout) {
    // Read in a statement of its own, because the order of argument evaluation is unspecified and
    // the move could empty `request` first.
    std::string name = HideSecrets(request->GetUrl());
    Start(std::move(request), std::move(name), decode, response, errAction, timeout);
}

/// A login's address carries the user's token and check value.
bool IsSecret(std::string_view portType) {
    return portType == "login";
}

// `client/report_step` goes to the address from `GetCenterUrlTest`, other ports to the one from
// `GetCenterUrl`. A login whose base is a local path gets a fixed placeholder instead, which
// quotes nothing of the setting.
std::string CentreBase(std::string_view portType, std::string_view portName) {
    const XConfig& config = XConfig::Require();
    const bool isStepReport = portType == "client" && portName == "report_step";
    const std::string& base = isStepReport ? config.GetCenterUrlTest() : config.GetCenterUrl();
    // Without a scheme the address would be read as a file, whose error text quotes all of it.
    return IsSecret(portType) && engine::IsLocalPath(base) ? "unset://centre" : base;
}

/// A centre request is named by its port; its parameters may hold the user's credentials.
std::string CentreName(std::string_view portType, std::string_view portName) {
    return engine::Format("{0}/{1}/{2}", CentreBase(portType, portName), portType, portName);
}

// Serves `Get` and `LGet`. The generated path is joined to the base as it stands, whereas `NGet`
// writes the slashes itself. `logLabel` tells the two callers apart in the log.
std::string PathAddress(WebParameters parameters, std::string_view portType,
                        std::string_view portName, const std::string& logLabel) {
    const std::string path = GenSCParameters(std::move(parameters), portType, portName,
                                             ServiceSettings::Get().centreSalt);
    std::string address = CentreBase(portType, portName) + path;
    // A login is left out of the log altogether rather than masked.
    if (!IsSecret(portType)) {
        XLogger::DebugFormat(kAddressLine, HideSecrets(path));
        engine::LogInfo(logLabel + HideSecrets(address));
    }
    return address;
}

// `page` follows the base directly, so the configured address has to end where a file name can
// begin.
std::string ImageAddress(const char* page, const LuaTable& table) {
    const std::string query =
        GenSignedQuery(ReadParameters(table), ServiceSettings::Get().imageSalt);
    XLogger::DebugFormat(kAddressLine, HideSecrets(query));
    return XConfig::Require().GetImageUrl() + page + "?" + query;
}

// Adapts `NGet` and `Get` for scripts, which pass a table where C++ callers pass `WebParameters`.
// The target is a template argument, so each instance is a plain function that `Describe` can
// bind; `LGet` reads its table itself and needs no adapter.
template <auto kSend, bool kIsNested>
void SendMap(const LuaTable& map, const std::string& portType, const std::string& portName,
             ResponseAction response, ErrorAction errAction, int timeout) {
    kSend(ReadParameters(map, {.isMap = true, .isNested = kIsNested}), portType, portName,
          std::move(response), std::move(errAction), timeout);
}

}  // namespace

// The values after a signature line up with its last parameters: 0 for `timeout`, which `Run`
// treats as no limit, and for `LGet` also an empty optional for `sendImage`, which makes it a GET.
void WebSCRequest::Describe(engine::TypeBuilder<WebSCRequest>& type) {
    type.Function<&SendMap<&NGet, true>>(
            "NGet(parameters, portType, portName, response, errAction, timeout)", 0)
        .Function<&SendMap<&Get, false>>(
            "Get(parameters, portType, portName, response, errAction, timeout)", 0)
        .Function<&LGet>(
            "LGet(parameters, portType, portName, response, errAction, timeout, sendImage)", 0,
            std::optional<std::string>())
        .Function<&GetImage>("GetImage(parameters, response, errAction, timeout)", 0)
        .Function<&PostImage>("PostImage(parameters, byteArray, response, errAction, timeout)", 0)
        .Function<&GetImageByurl>("GetImageByurl(url, response, errAction, timeout)", 0)
        .Function<&SendChatMonitoringToGet>(
            "SendChatMonitoringToGet(urlStr, parameters, response, errAction, timeout)", 0)
        .Function<&SendChatMonitoringToPost>(
            "SendChatMonitoringToPost(urlStr, jsonStr, response, errAction, timeout)", 0)
        .Function<&GetPaytest>("GetPaytest(url, response, errAction, timeout)", 0);
}

void WebSCRequest::NGet(WebParameters parameters, const std::string& portType,
                        const std::string& portName, ResponseAction response, ErrorAction errAction,
                        int timeout) {
    const std::string address =
        engine::Format("{0}/{1}/{2}?{3}", CentreBase(portType, portName), portType, portName,
                       GenSignedQuery(std::move(parameters), ServiceSettings::Get().centreSalt));
    if (!IsSecret(portType)) XLogger::DebugFormat(kAddressLine, HideSecrets(address));
    Start(WebRequest::Get(address), CentreName(portType, portName), AsCentreReply, response,
          errAction, timeout);
}

void WebSCRequest::Get(WebParameters parameters, const std::string& portType,
                       const std::string& portName, ResponseAction response, ErrorAction errAction,
                       int timeout) {
    const std::string address =
        PathAddress(std::move(parameters), portType, portName, "======充值order===");
    Start(WebRequest::Get(address), CentreName(portType, portName), AsCentreReply, response,
          errAction, timeout);
}

void WebSCRequest::LGet(const LuaTable& table, const std::string& portType,
                        const std::string& portName, ResponseAction response, ErrorAction errAction,
                        int timeout, std::optional<std::string> sendImage) {
    const std::string address =
        PathAddress(ReadParameters(table), portType, portName, "======测试请求order===");
    // Whether `sendImage` holds a value decides the verb, not its length: an empty string still
    // makes a POST. The signed parameters travel in the address either way, and the image bytes
    // are no part of the signature.
    Start(sendImage ? WebRequest::Post(address, std::move(*sendImage), kImageType)
                    : WebRequest::Get(address),
          CentreName(portType, portName), AsCentreReply, response, errAction, timeout);
}

void WebSCRequest::GetImage(const LuaTable& table, ResponseImagAction response,
                            ErrorAction errAction, int timeout) {
    const std::string address = ImageAddress("downImage.php", table);
    Start(WebRequest::Get(address), AsImage, response, errAction, timeout);
}

void WebSCRequest::PostImage(const LuaTable& table, std::string byteArray, ResponseAction response,
                             ErrorAction errAction, int timeout) {
    const std::string address = ImageAddress("upImage.php", table);
    engine::LogInfo("url:" + HideSecrets(address));
    Start(WebRequest::Post(address, std::move(byteArray), kImageType), AsPlainText, response,
          errAction, timeout);
}

// The scheme is put in front here, so a `url` that brought its own would end up with two.
void WebSCRequest::GetImageByurl(const std::string& url, ResponseImagAction response,
                                 ErrorAction errAction, int timeout) {
    Start(WebRequest::Get("http://" + url), AsImage, response, errAction, timeout);
}

void WebSCRequest::SendChatMonitoringToGet(const std::string& urlStr, const LuaTable& table,
                                           ResponseAction response, ErrorAction errAction,
                                           int timeout) {
    // The parameters are joined without a salt. As the "?" is added here, `urlStr` has to come
    // without a query.
    const std::string address =
        urlStr + "?" + GenUrlParam(ReadParameters(table, {.isNested = true}));
    XLogger::DebugFormat("WebSCRequest::GetChatCoroutine. {0}", HideSecrets(address));
    Start(WebRequest::Get(address), AsEncodedText, response, errAction, timeout);
}

void WebSCRequest::SendChatMonitoringToPost(const std::string& urlStr, const std::string& jsonStr,
                                            ResponseAction response, ErrorAction errAction,
                                            int timeout) {
    const std::string address = urlStr + "?" + jsonStr;
    XLogger::DebugFormat("WebSCRequest::PostChatCoroutine. {0}", HideSecrets(address));
    Start(WebRequest::Post(address, jsonStr, "application/json"), AsEncodedText, response,
          errAction, timeout);
}

void WebSCRequest::GetPaytest(const std::string& url, ResponseAction response,
                              ErrorAction errAction, int timeout) {
    Start(WebRequest::Get(url), AsEncodedText, response, errAction, timeout);
}

void RegisterWebServiceTypes(engine::TypeRegistry& types) {
    using enum WebSCRequest::ErrorType;
    types.Add<WebSCRequest>("WebSCRequest");
    // The enumerators are listed by hand, so a new one stays unknown to scripts until it is added
    // here.
    types.AddEnum<WebSCRequest::ErrorType>("WebSCRequest.ErrorType",
                                           {{"Request", Request}, {"TimeOut", TimeOut}});
}

}  // namespace xgame
