/*
 * Takes paths apart and joins them purely as text; most results are views cut from the argument.
 */
#include "engine/base/Paths.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Text.h"

namespace engine {

std::string JoinPath(std::string_view folder, std::string_view relative) {
    if (folder.empty()) return std::string(relative);
    return std::string(folder)
        .append(folder.ends_with('/') ? "" : "/")
        .append(TrimStart(relative, "/"));
}

std::string NormalizePath(std::string_view path) {
    return std::filesystem::path(Replace(path, "\\", "/")).lexically_normal();
}

std::string_view FolderOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    // The root keeps its slash: "/a" gives "/", while "a" gives an empty folder.
    return path.substr(0, slash == std::string_view::npos ? 0 : std::max<size_t>(slash, 1));
}

std::string_view FileNameOf(std::string_view path) {
    // Without a slash, `npos + 1` wraps to 0 and the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

std::string_view StemOf(std::string_view path) {
    return WithoutExtension(FileNameOf(path));
}

std::string_view ExtensionOf(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    // Searching the name alone keeps the dot of "a.b/c" out of it. Without a dot, `npos` is cut to
    // the size and the result is empty.
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - ExtensionOf(path).size());
}

bool IsSafeRelativePath(std::string_view path) {
    // Unsigned, as the bytes of non-ASCII UTF-8 could otherwise be negative and count as control
    // characters.
    const auto isOdd = [](unsigned char c) { return c < ' ' || c == '\\'; };
    const auto leadsNowhereDown = [](const std::string& name) {
        return name.empty() || name == "." || name == "..";
    };
    return std::ranges::none_of(path, isOdd) &&
           std::ranges::none_of(Split(path, '/'), leadsNowhereDown);
}

}  // namespace engine
