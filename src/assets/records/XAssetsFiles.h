#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/records/XVersionFile.h"

namespace xgame {

/// The file list of a content build: the JSON in the first asset of the bundle "files".
class XAssetsFiles : public engine::SharedObject {
public:
    enum FileOptions : std::int32_t {
        NONE = 0,
        /// It is also shipped, and a shipped copy with the same MD5 will do.
        BUILDING = 1,
        /// It carries the code library.
        DLL = 2,
        /// A stale copy is kept until the new one has arrived.
        LUA = 4,
        INSTALL = 8,
        /// It must be there before the game starts.
        LAUNCHDOWNLOAD = 16,
        All = -1,
    };

    /// One file of the build.
    struct FileStruct : engine::SharedObject {
        static void Describe(engine::TypeBuilder<FileStruct>& type);

        bool Has(FileOptions option) const { return (options & option) != 0; }

        std::string path;
        std::string md5;
        std::int32_t size = 0;
        /// Its download group; -1 for none.
        std::int8_t tag = -1;
        std::int8_t priority = -1;
        FileOptions options = NONE;
    };
    using Files = std::vector<std::shared_ptr<FileStruct>>;

    static constexpr const char* kFileName = "files";

    static void Describe(engine::TypeBuilder<XAssetsFiles>& type);

    /// Throws on malformed text, and on a path that is repeated or would leave its folder.
    static std::shared_ptr<XAssetsFiles> Decode(std::string_view json);
    /// Brings `p_FileCount` up to date first.
    std::string Encode();

    /// Null for a path that was not in the decoded list.
    const FileStruct* Find(const std::string& path) const;

    /// The list that was shipped.
    static inline std::shared_ptr<XAssetsFiles> s_BuildinAssets;
    /// The list and the version in force.
    static inline std::shared_ptr<XAssetsFiles> s_CurrentAssets;
    static inline std::shared_ptr<XVersionFile> s_CurrentVersion;

    std::int32_t fileCount = 0;
    Files allFiles;
    std::unordered_map<std::string, std::shared_ptr<FileStruct>> allFilesMap;

private:
    /// Throws on a text beyond its bound.
    static void CheckBounds(const FileStruct& file, std::size_t index);
    void IndexFiles();
};

}  // namespace xgame
