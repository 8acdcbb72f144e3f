#pragma once

#include <map>
#include <string>

namespace xgame::serve {

constexpr int kOk = 200;
constexpr int kFound = 302;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;
constexpr int kUnavailable = 503;

/// What a route answers: `{.body = "hello"}`, `{.status = kNotFound}` or `{.file = path}`.
struct HttpResponse {
    int status = kOk;
    std::string body;
    std::string file;  ///< When set, this file is streamed in place of `body`.
    std::string contentType = "application/octet-stream";
    std::map<std::string, std::string> headers;
};

}  // namespace xgame::serve
