/*
 * Runs each transfer as a coroutine under TimerManager, and reports through a callback once the
 * request has ended. Uploads are independent of each other, while downloads share one slot,
 * CurrentDownload, so that a new one replaces the one before. The overloads that take parameters
 * first build a signed query with VoiceUtils, then go the same way as those that take a finished
 * query.
 */
#include "voice/VoicePhpManager.h"

#include "core/config/ServiceSettings.h"
#include "core/timers/TimerManager.h"
#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/web/WebRequest.h"
#include "net/web/Secrets.h"

namespace xgame {
namespace {

using engine::Format;
using engine::LogError;
using engine::LogInfo;
using engine::WebRequest;

constexpr char kContentType[] = "application/octet-stream";
constexpr int kNotFound = 404;

struct CurrentDownload {
    // Weak, because the Download routine owns its request; once that ends, the slot is empty and
    // there is nothing to abort.
    std::weak_ptr<WebRequest> request;
};

std::string UrlOf(const std::string& script, const std::string& query) {
    return ServiceSettings::Get().voiceUrl + "/sy_voice/" + script + "?" + query;
}

/// The service's replies go to the log only as their sizes, its addresses without signatures.
bool LogIfFailed(const WebRequest& request) {
    if (request.IsTransportError()) {
        LogInfo("error" + request.GetError());
    } else if (request.GetStatus() == kNotFound) {
        LogInfo(Format("error 404 :\n{0} bytes", request.GetData().size()));
    } else {
        // Other error statuses pass as not failed: for a 500, Upload still hands over the reply's
        // text, and Download goes on to VoiceOf.
        return false;
    }
    return true;
}

// The arguments are taken by value because the routine goes on after its caller has returned;
// references would dangle after the first wait.
engine::Routine Upload(std::string url, VoicePhpManager::OnReply call, std::string bytes) {
    LogInfo("PostVoice:" + HideSecrets(url));
    const auto request = WebRequest::Post(url, std::move(bytes), kContentType);
    request->SetSizeLimit(VoicePhpManager::kMaxReplySize);
    co_await request->Send();
    if (LogIfFailed(*request) || !call) co_return;
    const std::string text = request->GetText();
    LogInfo(Format("PostVoice response text \n {0} bytes", text.size()));
    // An empty reply ends here without a call, so a caller can't count on an answer to each
    // upload.
    if (!text.empty()) call(text);
}

std::optional<std::string> VoiceOf(const WebRequest& request) {
    const bool isDone = !request.IsTransportError();
    const size_t size = request.GetData().size();
    LogInfo(Format("下载语音结果：{0}          字节长度：{1}", isDone, size));
    // The error text decides, not isDone, which only feeds the log: a reply can arrive in full and
    // still carry an error.
    if (request.GetError().empty() && size > 0) return request.GetData();
    LogError(Format("DownVoice isDone : {0}", isDone));
    LogError(Format("DownVoice data : {0}", size));
    return std::nullopt;
}

engine::Routine Download(std::string url, VoicePhpManager::OnData call) {
    auto& current = engine::Immortal<CurrentDownload>().request;
    // Aborted before the slot is overwritten, as the slot is the only way to reach the earlier
    // request.
    if (const auto previous = current.lock()) previous->Abort();
    LogInfo(HideSecrets(url));
    const auto request = WebRequest::Get(url);
    request->SetHeader("Content-Type", kContentType);
    request->SetSizeLimit(VoicePhpManager::kMaxReplySize);
    current = request;
    co_await request->Send();
    // An oversized reply skips this exit, so that the callback still learns of it, by getting
    // nothing.
    if (!request->IsOversized() && LogIfFailed(*request)) co_return;
    // A newer download may have taken the slot during the wait. The comparison then fails, and the
    // late result is dropped instead of being played in place of the new one.
    if (call && current.lock() == request) call(VoiceOf(*request));
}

}  // namespace

void VoicePhpManager::SendVoice(const std::string& query, OnReply call, std::string bytes) {
    TimerManager::AddCoroutine(
        Upload(UrlOf("upVoice.php", query), std::move(call), std::move(bytes)));
}

void VoicePhpManager::SendVoice(const VoiceParameters& parameters, OnReply call,
                                std::string bytes) {
    SendVoice(VoiceUtils::GenServiceMessageVoice(parameters), std::move(call), std::move(bytes));
}

void VoicePhpManager::DownLoadVoice(const std::string& query, OnData call) {
    TimerManager::AddCoroutine(Download(UrlOf("downVoice.php", query), std::move(call)));
}

void VoicePhpManager::DownLoadVoice(const VoiceParameters& parameters, OnData call) {
    DownLoadVoice(VoiceUtils::GenServiceMessageVoice(parameters), std::move(call));
}

}  // namespace xgame
