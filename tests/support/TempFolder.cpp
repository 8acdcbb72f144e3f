/*
 * Creates a uniquely named folder, writes files below it on request, and deletes the whole tree on
 * destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace test {

TempFolder::TempFolder() : m_Path(std::filesystem::temp_directory_path() / "xgame-test-XXXXXX") {
    // mkdtemp replaces the X's in the string's own buffer, so m_Path then holds the real name.
    if (!mkdtemp(m_Path.data())) throw std::runtime_error("cannot create " + m_Path);
}

TempFolder::~TempFolder() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string TempFolder::operator/(std::string_view relative) const {
    return m_Path + "/" + std::string(relative);
}

std::string TempFolder::Write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path path = *this / relative;
    std::filesystem::create_directories(path.parent_path());
    if (!(std::ofstream(path, std::ios::binary) << bytes)) {
        throw std::runtime_error("cannot write " + path.string());
    }
    return path;
}

}  // namespace test
