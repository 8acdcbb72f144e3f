#include "engine/web/WebRequest.h"

#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/base/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/web/Url.h"

namespace engine {

constexpr int kStatusOk = 200;
constexpr std::string_view kLineEnds("\r\n\0", 3);

/// The request as its thread sees it. Others read the reply and the data only once it is done.
struct WebRequest::Job : Transfer {
    void Run(const HttpCall& call, int64_t sizeLimit) {
        const auto receive = [&](std::string_view piece) {
            if (expectedBytes > sizeLimit || std::ssize(data) + std::ssize(piece) > sizeLimit) {
                isOversized = true;
                throw std::runtime_error(Format("the reply is longer than {0} bytes", sizeLimit));
            }
            data += piece;
        };
        const bool isLocal = !call.body && IsLocalPath(call.url);
        reply =
            isLocal ? ReadLocal(ToLocalPath(call.url), receive) : Exchange(call, *this, receive);
        if (!reply.transportError.empty()) data.clear();
        isDone = true;
        isDone.notify_all();
    }

    HttpReply ReadLocal(const std::string& path, FunctionRef<void(std::string_view)> receive) {
        try {
            const std::optional<int64_t> size = FileSize(path);
            if (!size) throw std::runtime_error("there is no file " + path);
            expectedBytes = *size;
            ReadFileInPieces(path, [&](std::string_view piece) {
                if (isCancelled) throw std::runtime_error("cancelled");
                receive(piece);
                receivedBytes += std::ssize(piece);
            });
            return {.status = kStatusOk};
        } catch (const std::exception& error) {
            return {.transportError = error.what()};
        }
    }

    HttpReply reply;
    std::string data;
    std::atomic<bool> isDone = false;
    std::atomic<bool> isOversized = false;
};

void WebRequest::Describe(TypeBuilder<WebRequest>& type) {
    type.Function<&WebRequest::Get>("Get(address)")
        .Function<&WebRequest::Post>("Post(url, body, contentType)", "application/octet-stream")
        .Function<&WebRequest::PostForm>("PostForm(url, fields)")
        .Property<&WebRequest::GetUrl>("url")
        .Method<&WebRequest::SetHeader>("SetHeader(name, value)")
        .Property<&WebRequest::GetTimeout, &WebRequest::SetTimeout>("timeout")
        .Property<&WebRequest::GetSizeLimit, &WebRequest::SetSizeLimit>("sizeLimit")
        .Property<&WebRequest::IsOversized>("isOversized")
        .Method<&WebRequest::Send>("Send")
        .Method<&WebRequest::Wait>("Wait")
        .Method<&WebRequest::Abort>("Abort")
        .Property<&WebRequest::IsDone>("isDone")
        .Property<&WebRequest::GetProgress>("progress")
        .Property<&WebRequest::GetBytesReceived>("bytesReceived")
        .Property<&WebRequest::GetError>("error")
        .Property<&WebRequest::IsTransportError>("isTransportError")
        .Property<&WebRequest::IsStatusError>("isStatusError")
        .Property<&WebRequest::GetStatus>("status")
        .Method<&WebRequest::GetResponseHeader>("GetResponseHeader(name)")
        .Property<&WebRequest::GetData>("data")
        .Property<&WebRequest::GetText>("text");
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string address) {
    return std::make_shared<WebRequest>(HttpCall{.url = std::move(address)});
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             const std::string& contentType) {
    auto request = std::make_shared<WebRequest>(HttpCall{std::move(url), std::move(body)});
    request->SetHeader("Content-Type", contentType);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url,
                                                 const std::map<std::string, std::string>& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        pairs.push_back(PercentEncode(name) + "=" + PercentEncode(value));
    }
    return Post(std::move(url), Join(pairs, "&"), "application/x-www-form-urlencoded");
}

WebRequest::~WebRequest() {
    if (m_Job) m_Job->isCancelled = true;
}

void WebRequest::SetHeader(const std::string& name, const std::string& value) {
    const bool isOneLine = (name + value).find_first_of(kLineEnds) == std::string::npos;
    if (name.empty() || Contains(name, ":") || !isOneLine) {
        throw std::invalid_argument("a header is a name without a colon and a value on one line");
    }
    std::erase_if(m_Call.headers,
                  [&](const auto& header) { return EqualsIgnoringCase(header.first, name); });
    m_Call.headers[name] = value;
}

std::shared_ptr<WebRequest> WebRequest::Send() {
    if (m_Job) throw std::logic_error("the request has already been sent or aborted");
    auto job = std::make_shared<Job>();
    RunTransfer(job, [job, call = m_Call, limit = m_SizeLimit] { job->Run(call, limit); });
    m_Job = std::move(job);
    return Share(*this);
}

void WebRequest::Wait() {
    if (!m_Job) Send();
    m_Job->isDone.wait(false);
}

void WebRequest::Abort() {
    if (IsDone()) return;
    if (m_Job) m_Job->isCancelled = true;
    m_Job = std::make_shared<Job>();  // The thread keeps the old one to itself.
    m_Job->reply.transportError = "the request was aborted";
    m_Job->isDone = true;
}

bool WebRequest::IsOversized() const {
    return IsTransportError() && m_Job->isOversized;
}

bool WebRequest::IsDone() const {
    return m_Job && m_Job->isDone;
}

float WebRequest::GetProgress() const {
    if (IsDone()) return 1;
    return m_Job ? m_Job->Progress() : 0;
}

int64_t WebRequest::GetBytesReceived() const {
    return m_Job ? m_Job->receivedBytes.load() : 0;
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    const HttpHeaders& headers = GetReply().headers;
    const auto found = headers.find(ToLower(name));
    return found == headers.end() ? "" : found->second;
}

const std::string& WebRequest::GetData() const {
    return IsDone() ? m_Job->data : Immortal<const Job>().data;
}

std::string WebRequest::GetText() const {
    return std::string(SkipByteOrderMark(GetData()));
}

const HttpReply& WebRequest::GetReply() const {
    return IsDone() ? m_Job->reply : Immortal<const Job>().reply;
}

}  // namespace engine
