/*
 * Carries out one HTTP exchange with libcurl, blocking the calling thread. A Session sets the
 * options, drives the transfer in short waits so that it notices a cancel, and then reads the
 * status and headers. Body pieces go from OnData to the caller's receive function, and the
 * counters in Transfer follow along. Inside the Session failures travel as exceptions, which Run
 * turns into the reply's transport error. An error status such as 404 is no failure there: its
 * body is delivered like any other.
 */
#include "engine/web/Http.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <curl/curl.h>

#include "engine/base/Text.h"
#include "engine/web/Url.h"

namespace engine {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr char kLoopbackHosts[] = "localhost,127.0.0.0/8,::1";
constexpr long kMaxRedirects = 16;
constexpr long kReceiveBufferSize = 256L << 10;
constexpr int kCancelCheckMilliseconds = 20;
constexpr float kLongestTimeout = 1e6f;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

// Setting CURLOPT_NOPROXY makes libcurl ignore the environment's list, so that list is added here.
// A lone "*" is passed on unchanged, because libcurl takes it as a wildcard only when it is the
// whole text.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    if (!listed) return kLoopbackHosts;
    return listed == std::string_view("*") ? listed : std::string(kLoopbackHosts) + "," + listed;
}

/// One exchange's libcurl handles.
class Session {
public:
    Session(Transfer& transfer, FunctionRef<void(std::string_view)> receive)
        : m_Transfer(transfer), m_Receive(receive) {}

    HttpReply Run(const HttpCall& call) {
        HttpReply reply;
        try {
            if (!m_Easy || !m_Multi) throw std::bad_alloc();
            SetAddress(call);
            SetContent(call);
            Perform();
        } catch (const std::exception& error) {
            reply.transportError = error.what();
        }
        ReadHead(reply);
        // The easy handle has to leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(m_Multi.get(), m_Easy.get());
        return reply;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        const CURLcode code = curl_easy_setopt(m_Easy.get(), option, value);
        if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
    }

    void SetAddress(const HttpCall& call) {
        if (IsLocalPath(call.url)) throw std::runtime_error("not an http or https address");
        Set(CURLOPT_URL, EscapeUnsendable(call.url).c_str());
        Set(CURLOPT_PATH_AS_IS, 1L);
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_NOPROXY, call.isDirect ? "*" : HostsWithoutProxy().c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ERRORBUFFER, m_ErrorText);
        if (call.timeout > 0) {
            const float milliseconds = std::min(call.timeout, kLongestTimeout) * 1000;
            // 0 would mean no limit, so 0.0004 seconds, which comes to 0 whole milliseconds, is
            // raised to 1. The upper bound of 1e6 seconds gives 1e9 milliseconds, which fits even
            // a 32-bit long.
            Set(CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(milliseconds), 1L));
        }
    }

    void SetContent(const HttpCall& call) {
        if (call.body) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.body->size()));
            // This also makes the request a POST. libcurl does not copy the body, so the call must
            // stay alive until the exchange ends; the size given apart lets the body contain zero
            // bytes.
            Set(CURLOPT_POSTFIELDS, call.body->data());
        }
        AddHeader("Expect:");  // Else a large upload first waits for the server's leave.
        for (const auto& [name, value] : call.headers) AddHeader(name + ": " + value);
        Set(CURLOPT_HTTPHEADER, m_Headers.get());
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        Set(CURLOPT_WRITEFUNCTION, &Session::OnData);
        Set(CURLOPT_WRITEDATA, this);
    }

    void AddHeader(const std::string& line) {
        curl_slist* list = curl_slist_append(m_Headers.get(), line.c_str());
        if (!list) throw std::bad_alloc();
        if (!m_Headers) m_Headers.reset(list);
    }

    void Perform() {
        curl_multi_add_handle(m_Multi.get(), m_Easy.get());
        int running = 1;
        while (running > 0) {
            if (m_Transfer.isCancelled) throw std::runtime_error("cancelled");
            CURLMcode code =
                curl_multi_poll(m_Multi.get(), nullptr, 0, kCancelCheckMilliseconds, nullptr);
            if (code == CURLM_OK) code = curl_multi_perform(m_Multi.get(), &running);
            if (code != CURLM_OK) throw std::runtime_error(curl_multi_strerror(code));
        }
        // This goes first, as libcurl itself knows only that writing failed, not the receiver's
        // reason.
        if (m_ReceiveError) std::rethrow_exception(m_ReceiveError);

        int queued = 0;
        const CURLMsg* end = curl_multi_info_read(m_Multi.get(), &queued);
        // If the handle could not be added, nothing runs, the loop ends and there is no message;
        // that must not pass for success.
        const CURLcode code = end ? end->data.result : CURLE_FAILED_INIT;
        if (code != CURLE_OK) {
            throw std::runtime_error(*m_ErrorText ? m_ErrorText : curl_easy_strerror(code));
        }
    }

    // libcurl passes 1 as the second argument, so the third is the number of bytes. An unknown
    // length arrives as -1 and is stored as 0. Bytes count as received only after the receiver has
    // accepted them.
    static size_t OnData(char* data, size_t, size_t size, void* context) {
        Session& self = *static_cast<Session*>(context);
        try {
            curl_off_t expected = 0;
            curl_easy_getinfo(self.m_Easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
            self.m_Transfer.expectedBytes = std::max<curl_off_t>(expected, 0);
            self.m_Receive({data, size});
            self.m_Transfer.receivedBytes += static_cast<int64_t>(size);
            return size;
        } catch (...) {  // Nothing may unwind through the C library.
            self.m_ReceiveError = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    void ReadHead(HttpReply& reply) const {
        constexpr int kLastRequest = -1;
        if (!m_Easy) return;
        long status = 0;
        curl_easy_getinfo(m_Easy.get(), CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        curl_header* header = nullptr;
        // Only the headers of the last response are read, not those of redirects before it. When a
        // name repeats, the last value stays.
        while ((header = curl_easy_nextheader(m_Easy.get(), CURLH_HEADER, kLastRequest, header))) {
            reply.headers[ToLower(header->name)] = header->value;
        }
    }

    Transfer& m_Transfer;
    FunctionRef<void(std::string_view)> m_Receive;
    std::exception_ptr m_ReceiveError;
    char m_ErrorText[CURL_ERROR_SIZE] = {};
    Owned<curl_slist, curl_slist_free_all> m_Headers;
    Owned<CURLM, curl_multi_cleanup> m_Multi{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> m_Easy{curl_easy_init()};
};

}  // namespace

// A transport error wins over the status: a 404 whose body breaks off reports the break.
std::string HttpReply::Error() const {
    return IsStatusError() ? "HTTP " + std::to_string(status) : transportError;
}

HttpReply Exchange(const HttpCall& call, Transfer& transfer,
                   FunctionRef<void(std::string_view)> receive) {
    return Session(transfer, receive).Run(call);
}

}  // namespace engine
