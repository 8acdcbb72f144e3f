/*
 * Runs a cpp-httplib server on its own thread and routes requests itself. For each request,
 * `Answer` converts it, takes the next fault for its path, records it, gets a response from
 * `Dispatch` and hands that to `Send`. Refusals and redirects replace the handler's response,
 * while the other faults act on the body as it streams. Worker threads run handlers at the same
 * time, so the routes and the recorded requests share one mutex, and the faults have their own.
 */
#include "tools/serve/HttpServer.h"

#include <algorithm>
#include <stdexcept>

#include <httplib.h>

#include "tools/serve/ResponseBody.h"

namespace xgame::serve {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kContentType[] = "Content-Type";
constexpr char kHiddenContentType[] = "X-Hidden-Content-Type";
constexpr size_t kWorkerCount = 16;  // Each stalled reply holds one.
constexpr size_t kPieceSize = size_t{256} << 10;
constexpr size_t kMaxUploadSize = size_t{64} << 20;
constexpr size_t kMaxRecordedRequests = 10'000;

// The library would parse form bodies, and refuses "multipart/form-data" without a boundary, which
// is how the client uploads pictures. Routes get every body as it was sent.
httplib::Server::HandlerResponse HideContentType(const httplib::Request& raw, httplib::Response&) {
    httplib::Headers& headers = const_cast<httplib::Request&>(raw).headers;
    // Renames the header rather than dropping it, as `Convert` restores the name. The loop catches
    // repeated headers and ends because the new name no longer matches.
    while (auto header = headers.extract(kContentType)) {
        header.key() = kHiddenContentType;
        headers.insert(std::move(header));
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

HttpRequest Convert(const httplib::Request& raw) {
    HttpRequest request{.method = raw.method,
                        .target = raw.target,
                        .body = raw.body,
                        .remoteAddress = raw.remote_addr};
    for (const char c : raw.path) {
        // "//a///b" becomes "/a/b", so that it finds the same routes and faults as the plain path.
        if (c != '/' || !request.path.ends_with('/')) request.path += c;
    }
    // A repeated parameter keeps its first value; a repeated header, below, its last.
    request.parameters.insert(raw.params.begin(), raw.params.end());
    for (const auto& [name, value] : raw.headers) {
        request.headers[name == kHiddenContentType ? kContentType : name] = value;
    }
    return request;
}

// Unlike the library's default, this does not let a second server share the port.
void AllowQuickRestart(int socket) {
    const int on = 1;
    // Allows a bind while closed connections of an earlier run linger on the port.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

HttpServer::HttpServer(int port) : m_Server(std::make_unique<httplib::Server>()) {
    const auto answer = std::bind_front(&HttpServer::Answer, this);
    m_Server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    // The pattern matches any path, even with a line break, which "." would not; `Dispatch` picks
    // the route.
    m_Server->Get("[^]*", answer)
        .Post("[^]*", answer)
        .set_pre_routing_handler(HideContentType)
        .set_socket_options(AllowQuickRestart)
        .set_payload_max_length(kMaxUploadSize)
        .set_keep_alive_max_count(1)  // An idle connection would hold up the shutdown.
        .set_tcp_nodelay(true);

    if (port == 0) m_Port = m_Server->bind_to_any_port(kLoopback);
    if (port != 0 && m_Server->bind_to_port(kLoopback, port)) m_Port = port;
    // A failed bind leaves `m_Port` at 0, or at the negative result of `bind_to_any_port`.
    if (m_Port <= 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));

    m_Listener = std::thread([this] { m_Server->listen_after_bind(); });
    while (!m_Server->is_running()) std::this_thread::yield();  // Until then it ignores stop().
}

HttpServer::~HttpServer() {
    m_Server->stop();
    // Must come before the join: a stalled reply occupies a worker for as long as its client
    // stays, and the listener waits for the workers.
    m_Faults.Clear();
    m_Listener.join();
}

std::string HttpServer::Url(std::string_view path) const {
    return std::string("http://") + kLoopback + ":" + std::to_string(m_Port) + std::string(path);
}

void HttpServer::Route(const std::string& prefix, Handler handler) {
    const std::scoped_lock lock(m_Mutex);
    m_Routes[prefix] = std::move(handler);
}

std::vector<HttpRequest> HttpServer::Requests() const {
    const std::scoped_lock lock(m_Mutex);
    return {m_Requests.begin(), m_Requests.end()};
}

int HttpServer::CountRequests(std::string_view path) const {
    const std::scoped_lock lock(m_Mutex);
    return static_cast<int>(std::ranges::count(m_Requests, path, &HttpRequest::path));
}

void HttpServer::Answer(const httplib::Request& raw, httplib::Response& reply) {
    const HttpRequest request = Convert(raw);
    const Fault fault = m_Faults.Take(request.path);
    Record(request);
    try {
        Send(Dispatch(request, fault), request.path, fault.kind, reply);
    } catch (const std::exception& error) {
        // An error reply goes out without the fault, though that has been used up.
        Send({.status = kServerError, .body = error.what()}, request.path, {}, reply);
    }
}

void HttpServer::Record(const HttpRequest& request) {
    const std::scoped_lock lock(m_Mutex);
    // Drops the oldest, so `CountRequests` covers the latest 10,000 requests at most.
    if (m_Requests.size() == kMaxRecordedRequests) m_Requests.pop_front();
    m_Requests.push_back(request);
}

HttpResponse HttpServer::Dispatch(const HttpRequest& request, const Fault& fault) const {
    if (fault.kind == Fault::Kind::Refuse) return {.status = fault.status, .body = "refused"};
    if (fault.kind == Fault::Kind::Redirect) {
        return {.status = fault.status, .headers = {{"Location", fault.location}}};
    }
    std::unique_lock lock(m_Mutex);
    // The first match is the longest: "/a/b" sorts before "/a" here.
    const auto route = std::ranges::find_if(
        m_Routes, [&](const auto& entry) { return request.path.starts_with(entry.first); });
    if (route == m_Routes.end()) return {.status = kNotFound, .body = "not found"};
    const Handler handler = route->second;
    lock.unlock();
    return handler(request);
}

void HttpServer::Send(const HttpResponse& response, const std::string& path, Fault::Kind fault,
                      httplib::Response& reply) {
    const ResponseBody body(response);
    if (response.status != kOk) reply.status = response.status;  // Else 200, or 206 for a range.
    for (const auto& [name, value] : response.headers) reply.set_header(name, value);
    if (body.Size() == 0) return;

    // Runs after `Send` has returned, so it captures by value. Offsets count from the start of the
    // whole body, for a range too.
    const auto sendPiece = [=, this](size_t offset, size_t left, httplib::DataSink& sink) {
        const size_t middle = body.Size() / 2;
        // Ends a piece at the middle so that the next begins exactly there, where the faults act.
        // With 10 bytes the pieces are 0 to 4 and 5 to 9. A range that begins past the middle
        // meets no fault.
        if (offset < middle) left = std::min(left, middle - offset);
        std::string piece = body.Read(offset, std::min(left, kPieceSize));
        if (piece.empty()) return false;
        if (offset == middle) {
            if (fault == Fault::Kind::Cut) return false;
            if (fault == Fault::Kind::Stall) m_Faults.HoldStalled(path, sink.is_writable);
            // Inverting the bits gives a different byte whatever its value was.
            if (fault == Fault::Kind::Corrupt) piece[0] = static_cast<char>(~piece[0]);
        }
        return sink.write(piece.data(), piece.size());
    };
    reply.set_content_provider(body.Size(), response.contentType, sendPiece);
}

}  // namespace xgame::serve
