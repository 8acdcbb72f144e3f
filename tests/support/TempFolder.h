#pragma once

#include <string>
#include <string_view>

namespace test {

/// A fresh folder that is removed, with everything in it, when this object ends.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    std::string operator/(std::string_view relative) const;

    /// Writes a file below the folder, making the folders on the way, and returns its path.
    std::string Write(std::string_view relative, std::string_view bytes) const;

private:
    std::string m_Path;
};

}  // namespace test
