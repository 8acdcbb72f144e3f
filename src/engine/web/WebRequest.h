#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Waitable.h"
#include "engine/script/Describable.h"
#include "engine/web/Http.h"

namespace engine {

/// An http or https request, or the reading of a local file, whose reply is kept in memory.
///
///     const auto request = WebRequest::Get(url);
///     co_await request->Send();
///     if (request->GetError().empty()) Use(request->GetData());
///
/// It runs on its own thread and is aborted when its last owner lets go. One thread at a time may
/// use the object.
class WebRequest : public Waitable {
public:
    static constexpr int64_t kDefaultSizeLimit = int64_t{256} << 20;

    static void Describe(TypeBuilder<WebRequest>& type);

    /// An address without a scheme, or with "file://", names a local file.
    static std::shared_ptr<WebRequest> Get(std::string address);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            const std::string& contentType);
    static std::shared_ptr<WebRequest> PostForm(std::string url,
                                                const std::map<std::string, std::string>& fields);

    explicit WebRequest(HttpCall call) : m_Call(std::move(call)) {}
    ~WebRequest() override;

    const std::string& GetUrl() const { return m_Call.url; }
    /// Throws for a name or value that would break out of its line.
    void SetHeader(const std::string& name, const std::string& value);
    /// Real seconds for the whole request; 0, the default, for no limit.
    float GetTimeout() const { return m_Call.timeout; }
    void SetTimeout(float seconds) { m_Call.timeout = seconds; }
    /// A longer reply is a transport error.
    int64_t GetSizeLimit() const { return m_SizeLimit; }
    void SetSizeLimit(int64_t bytes) { m_SizeLimit = bytes; }

    /// Starts the request with the settings made so far, and returns it. Throws the second time.
    std::shared_ptr<WebRequest> Send();
    /// Sends the request unless that was done, and blocks until it is done.
    void Wait();
    /// Ends an unfinished request at once with a transport error.
    void Abort();

    bool IsPending() override { return m_Job && !IsDone(); }
    bool IsDone() const;
    float GetProgress() const;
    int64_t GetBytesReceived() const;

    // What follows is empty until the request is done.

    /// Empty after a success.
    std::string GetError() const { return GetReply().Error(); }
    /// No complete reply arrived.
    bool IsTransportError() const { return !GetReply().transportError.empty(); }
    /// The transport error is that the reply passed the size limit.
    bool IsOversized() const;
    /// The server answered with a status of 400 or above.
    bool IsStatusError() const { return GetReply().IsStatusError(); }
    /// A local file that was read has 200.
    int GetStatus() const { return GetReply().status; }
    std::string GetResponseHeader(const std::string& name) const;
    /// The reply's body, also with an error status.
    const std::string& GetData() const;
    /// The body without a byte-order mark.
    std::string GetText() const;

private:
    struct Job;

    const HttpReply& GetReply() const;

    HttpCall m_Call;
    int64_t m_SizeLimit = kDefaultSizeLimit;
    std::shared_ptr<Job> m_Job;
};

}  // namespace engine
