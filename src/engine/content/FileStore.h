#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Named files that assets are made from. Any thread may read them.
class FileStore {
public:
    virtual ~FileStore() = default;

    virtual bool Contains(std::string_view name) const = 0;
    /// Throws when the file is missing or damaged.
    virtual std::string Read(std::string_view name) const = 0;
};

/// The files below a folder, named by their paths from it.
class FolderStore final : public FileStore {
public:
    explicit FolderStore(std::string folder) : m_Folder(std::move(folder)) {}

    bool Contains(std::string_view name) const override;
    std::string Read(std::string_view name) const override;

private:
    std::string m_Folder;
};

/// Files that are given as bytes.
class MemoryStore final : public FileStore {
public:
    using Files = std::map<std::string, std::string, std::less<>>;

    explicit MemoryStore(Files files) : m_Files(std::move(files)) {}

    bool Contains(std::string_view name) const override { return m_Files.contains(name); }
    std::string Read(std::string_view name) const override;

private:
    Files m_Files;
};

}  // namespace engine
