#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/serve/FaultPlan.h"
#include "tools/serve/HttpRequest.h"
#include "tools/serve/HttpResponse.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace xgame::serve {

/// An HTTP server on 127.0.0.1 that runs while this object lives. Any thread may use it.
class HttpServer {
public:
    /// Runs on a thread of the server, several at once. An error it throws is answered with 500.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// Port 0 takes a free one. Throws when the port cannot be had.
    explicit HttpServer(int port = 0);
    ~HttpServer();

    int Port() const { return m_Port; }
    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(std::string_view path = "") const;

    /// Answers the GET and POST requests whose path begins with `prefix`. The longest prefix wins.
    void Route(const std::string& prefix, Handler handler);

    FaultPlan& Faults() { return m_Faults; }

    /// The latest requests, oldest first, each listed before it is answered.
    std::vector<HttpRequest> Requests() const;
    /// How many of them asked for `path`.
    int CountRequests(std::string_view path) const;

private:
    void Answer(const httplib::Request& raw, httplib::Response& reply);
    void Record(const HttpRequest& request);
    HttpResponse Dispatch(const HttpRequest& request, const Fault& fault) const;
    void Send(const HttpResponse& response, const std::string& path, Fault::Kind fault,
              httplib::Response& reply);

    FaultPlan m_Faults;
    mutable std::mutex m_Mutex;
    std::map<std::string, Handler, std::greater<>> m_Routes;  // A longer prefix comes first.
    std::deque<HttpRequest> m_Requests;
    std::unique_ptr<httplib::Server> m_Server;
    int m_Port = 0;
    std::thread m_Listener;
};

}  // namespace xgame::serve
