/*
 * Answers requests below a prefix from a folder on disk. The route cuts the prefix off the decoded
 * path, and `Find` turns the rest into a real path, checks that it lies in the root and picks a
 * listing, a file or a 404. Each request looks at the disk anew, so changes show without a
 * restart.
 */
#include "tools/serve/ContentServer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

namespace xgame::serve {
namespace {

namespace fs = std::filesystem;

std::string EscapeHtml(std::string_view text) {
    constexpr std::string_view kSpecial = "&<>\"";
    std::string escaped;
    for (const char c : text) {
        // A special character is written as its decimal code, 38 for "&", between "&#" and ";".
        const bool isPlain = kSpecial.find(c) == std::string_view::npos;
        escaped += isPlain ? std::string(1, c) : "&#" + std::to_string(c) + ";";
    }
    return escaped;
}

/// A link target for a name: what is not plainly safe in a path goes as %XX.
std::string EscapePath(std::string_view name) {
    constexpr std::string_view kPlain = "-._~";
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || kPlain.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // High half first: a space is 0x20 and gives "%20".
            escaped += {'%', kDigits[byte >> 4], kDigits[byte & 0xF]};
        }
    }
    return escaped;
}

std::string Link(const std::string& target, const std::string& text) {
    return "<li><a href=\"" + EscapeHtml(target) + "\">" + EscapeHtml(text) + "</a></li>\n";
}

/// A directory page, as static web servers write them: a link to each entry, folders with a slash.
HttpResponse ListFolder(const fs::path& folder, const std::string& shownPath, bool isTop) {
    // The set sorts by name, since the iterator's order is unspecified.
    std::set<std::pair<std::string, bool>> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        entries.emplace(entry.path().filename().string(), entry.is_directory());
    }
    const std::string title = "Index of " + EscapeHtml(shownPath);
    std::string page = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       title + "</title>\n</head>\n<body>\n<h1>" + title + "</h1>\n<ul>\n";
    if (!isTop) page += Link("../", "../");
    for (const auto& [name, isFolder] : entries) {
        const std::string slash = isFolder ? "/" : "";
        page += Link(EscapePath(name) + slash, name + slash);
    }
    page += "</ul>\n</body>\n</html>\n";
    return {.body = std::move(page), .contentType = "text/html; charset=utf-8"};
}

HttpResponse Find(const fs::path& root, const std::string& prefix, const std::string& relative) {
    std::error_code missing;
    // `relative_path` drops a leading slash, which would otherwise make `/` discard the root.
    // `canonical` resolves ".." and links, and sets `missing` when nothing is there.
    const fs::path path = fs::canonical(root / fs::path(relative).relative_path(), missing);
    // Compares whole path components: with the root /srv/game, /srv/game2 differs at the last one
    // and is outside, which a comparison of text would miss.
    const bool isInside = std::ranges::mismatch(root, path).in1 == root.end();
    if (!missing && isInside && relative.find('\0') == std::string::npos) {
        if (fs::is_directory(path)) return ListFolder(path, prefix + relative, path == root);
        if (fs::is_regular_file(path)) return {.file = path};
    }
    return {.status = kNotFound, .body = "not found"};
}

}  // namespace

void ServeContent(HttpServer& server, const std::string& folder, const std::string& prefix) {
    // The root must be canonical too, or the comparison in `Find` could fail. `canonical` throws
    // here if the folder does not exist.
    server.Route(prefix, [root = fs::canonical(folder), prefix](const HttpRequest& request) {
        return Find(root, prefix, request.path.substr(prefix.size()));
    });
}

}  // namespace xgame::serve
