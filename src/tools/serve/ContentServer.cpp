#include "tools/serve/ContentServer.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace xgame::serve {
namespace {

namespace fs = std::filesystem;

std::string EscapeHtml(std::string_view text) {
    constexpr std::string_view kSpecial = "&<>\"";
    std::string escaped;
    for (const char c : text) {
        const bool isPlain = kSpecial.find(c) == std::string_view::npos;
        escaped += isPlain ? std::string(1, c) : "&#" + std::to_string(c) + ";";
    }
    return escaped;
}

HttpResponse ListFolder(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.insert(EscapeHtml(entry.path().filename().string()) +
                     (entry.is_directory() ? "/" : ""));
    }
    HttpResponse page{.body = "<!DOCTYPE html>\n", .contentType = "text/html; charset=utf-8"};
    for (const std::string& name : names) {
        page.body += "<a href=\"" + name + "\">" + name + "</a><br>\n";
    }
    return page;
}

HttpResponse Find(const fs::path& root, const std::string& relative) {
    std::error_code missing;
    const fs::path path = fs::canonical(root / fs::path(relative).relative_path(), missing);
    const bool isInside = std::ranges::mismatch(root, path).in1 == root.end();
    if (!missing && isInside && relative.find('\0') == std::string::npos) {
        if (fs::is_directory(path)) return ListFolder(path);
        if (fs::is_regular_file(path)) return {.file = path};
    }
    return {.status = kNotFound, .body = "not found"};
}

}  // namespace

void ServeContent(HttpServer& server, const std::string& folder, const std::string& prefix) {
    server.Route(prefix, [root = fs::canonical(folder), prefix](const HttpRequest& request) {
        return Find(root, request.path.substr(prefix.size()));
    });
}

}  // namespace xgame::serve
