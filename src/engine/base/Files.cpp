#include "engine/base/Files.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <unistd.h>

#include "engine/base/Format.h"
#include "engine/base/Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
    throw std::system_error(code, std::generic_category(), Format("cannot {0} {1}", action, path));
}

/// The system would take a path with a zero byte for a shorter one.
bool IsWhole(const std::string& path) {
    return path.find('\0') == std::string::npos;
}

const char* Checked(const std::string& path) {
    if (!IsWhole(path)) Fail("use", path, EINVAL);
    return path.c_str();
}

void MakeFolderOf(const std::string& path) {
    MakeFolders(std::string(FolderOf(Checked(path))));
}

bool Put(const File& file, std::string_view bytes) {
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0;
}

template <class Iterator>
std::vector<std::string> List(const std::string& folder, fs::file_type type) {
    std::vector<std::string> paths;
    if (!FolderExists(folder)) return paths;
    for (const fs::directory_entry& entry : Iterator(folder)) {
        std::error_code vanished;
        if (entry.status(vanished).type() == type) {
            paths.push_back(entry.path().lexically_relative(folder));
        }
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

bool FileExists(const std::string& path) {
    return FileSize(path).has_value();
}

bool FolderExists(const std::string& path) {
    std::error_code ignored;
    return IsWhole(path) && fs::is_directory(path, ignored);
}

std::optional<int64_t> FileSize(const std::string& path) {
    std::error_code error;
    const auto size = static_cast<int64_t>(fs::file_size(path, error));
    if (error || !IsWhole(path)) return std::nullopt;
    return size;
}

std::string ReadFile(const std::string& path) {
    std::string bytes;
    bytes.reserve(FileSize(path).value_or(0));
    ReadFileInPieces(path, [&](std::string_view piece) { bytes += piece; });
    return bytes;
}

void ReadFileInPieces(const std::string& path, FunctionRef<void(std::string_view)> take) {
    // A device or a pipe might never end.
    std::error_code missing;
    if (fs::is_other(Checked(path), missing)) Fail("read", path, EINVAL);
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) Fail("read", path);
    std::array<char, 64 * 1024> piece;
    while (const size_t size = std::fread(piece.data(), 1, piece.size(), file.get())) {
        take({piece.data(), size});
    }
    if (std::ferror(file.get())) Fail("read", path);
}

void WriteFile(const std::string& path, std::string_view bytes) {
    static std::atomic<unsigned> s_Serial;
    MakeFolderOf(path);
    const std::string temporary = Format("{0}.{1}-{2}.tmp", path, getpid(), ++s_Serial);
    const File file(std::fopen(temporary.c_str(), "wbe"), std::fclose);
    if (!Put(file, bytes) || fdatasync(fileno(file.get())) != 0 ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = errno;
        unlink(temporary.c_str());
        Fail("write", path, code);
    }
}

void AppendToFile(const std::string& path, std::string_view bytes) {
    MakeFolderOf(path);
    const File file(std::fopen(path.c_str(), "abe"), std::fclose);
    if (!Put(file, bytes)) Fail("write", path);
}

void MoveFile(const std::string& from, const std::string& to) {
    MakeFolderOf(to);
    const std::string action = Format("move {0} to", from);
    if (std::rename(Checked(from), to.c_str()) != 0) Fail(action, to);
}

bool RemoveFile(const std::string& path) {
    if (unlink(Checked(path)) == 0) return true;
    if (errno != ENOENT && errno != ENOTDIR) Fail("remove", path);
    return false;
}

void MakeFolders(const std::string& path) {
    std::error_code error;
    if (!path.empty()) fs::create_directories(Checked(path), error);
    if (error) Fail("make the folder", path, error.value());
}

void RemoveTree(const std::string& path) {
    // With a final slash, a link would stand for the folder that it leads to.
    const fs::path tree = Checked(path);
    std::error_code error;
    fs::remove_all(tree.has_filename() ? tree : tree.parent_path(), error);
    if (error) Fail("remove", path, error.value());
}

std::vector<std::string> ListFiles(const std::string& folder) {
    return List<fs::directory_iterator>(folder, fs::file_type::regular);
}

std::vector<std::string> ListFolders(const std::string& folder) {
    return List<fs::directory_iterator>(folder, fs::file_type::directory);
}

std::vector<std::string> ListTree(const std::string& folder) {
    return List<fs::recursive_directory_iterator>(folder, fs::file_type::regular);
}

}  // namespace engine
