#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "engine/script/Describable.h"
#include "net/web/WebParameters.h"

namespace engine {
class WebRequest;
}

namespace xgame {

/// The client of the game's web services. Each request ends in exactly one of its two callbacks,
/// and none is retried. Time-outs are real milliseconds; 0 or less is no limit. Main thread only.
class WebSCRequest {
public:
    enum class ErrorType {
        Request,  ///< No reply, an error status, or a reply that cannot be decoded.
        TimeOut,
    };

    using ResponseAction = engine::Callback<void(const std::string& data)>;
    using ResponseImagAction = engine::Callback<void(const std::string& byteArray)>;
    using ErrorAction =
        engine::Callback<void(ErrorType etype, std::shared_ptr<engine::WebRequest> uwr)>;

    static void Describe(engine::TypeBuilder<WebSCRequest>& type);

    // To the centre service, signed: `NGet` in the query style, the others in the path style.
    // A reply that cannot be inflated is an error of the kind `Request`, which the log explains.

    static void NGet(WebParameters parameters, const std::string& portType,
                     const std::string& portName, ResponseAction response, ErrorAction errAction,
                     int timeout);
    static void Get(WebParameters parameters, const std::string& portType,
                    const std::string& portName, ResponseAction response, ErrorAction errAction,
                    int timeout);
    static void LGet(const engine::LuaTable& table, const std::string& portType,
                     const std::string& portName, ResponseAction response, ErrorAction errAction,
                     int timeout, std::optional<std::string> sendImage);

    // To the image service, signed. Replies arrive as they were sent.

    static void GetImage(const engine::LuaTable& table, ResponseImagAction response,
                         ErrorAction errAction, int timeout);
    static void PostImage(const engine::LuaTable& table, std::string byteArray,
                          ResponseAction response, ErrorAction errAction, int timeout);

    // To any address, unsigned.

    /// `url` has no scheme.
    static void GetImageByurl(const std::string& url, ResponseImagAction response,
                              ErrorAction errAction, int timeout);
    static void SendChatMonitoringToGet(const std::string& urlStr, const engine::LuaTable& table,
                                        ResponseAction response, ErrorAction errAction,
                                        int timeout);
    /// The JSON text is both the query and the body.
    static void SendChatMonitoringToPost(const std::string& urlStr, const std::string& jsonStr,
                                         ResponseAction response, ErrorAction errAction,
                                         int timeout);
    static void GetPaytest(const std::string& url, ResponseAction response, ErrorAction errAction,
                           int timeout);
};

/// Part of `RegisterNetTypes`.
void RegisterWebServiceTypes(engine::TypeRegistry& types);

}  // namespace xgame
