#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace xgame {

/// Checks the bundle lists ("fileorm.txt") that the bundle build leaves below a folder, one per
/// directory, for a hashed bundle name or an asset name that occurs twice. What it finds goes to
/// "error.log" in that folder and to the console. Offline only; the app never runs it.
class AssetsFileOrm {
public:
    /// One bundle list, as the build writes it.
    struct FileOrm {
        struct AssetInfo {
            std::string assetName;
            std::string assetPath;
        };
        struct AssetBundleInfo {
            std::string assetBundleName;
            std::string assetHashBundleName;
            std::string assetBundleHash;
            std::string assetBundleMd5;
            std::vector<AssetInfo> assets;
        };

        explicit FileOrm(std::string filePath) : m_FilePath(std::move(filePath)) {}

        /// Throws when the file cannot be read or is not such a list.
        static std::shared_ptr<FileOrm> Load(const std::string& filePath);
        static std::shared_ptr<FileOrm> Load(const std::string& path, const std::string& data);

        const std::string& GetFilePath() const { return m_FilePath; }

        std::vector<AssetBundleInfo> assetBundleList;

    private:
        std::string m_FilePath;
    };
    using FileOrms = engine::OrderedMap<std::string, std::shared_ptr<FileOrm>>;

    static inline std::string s_ErrorPath;

    static std::unique_ptr<AssetsFileOrm> OpenAll(const std::string& folder);

    /// Reads every list below the folder, keyed by the name of the directory that holds it, and
    /// checks them. A second directory of a name already read stops it, with an error.
    void Load(const std::string& folder);
    void RepeCheck() const;
    const FileOrms& GetAllFileOrm() const { return m_AllFileOrm; }

    /// Appends a line, ended by "\r\n", to the error log, and writes it to the console.
    static void Log(const std::string& text);
    /// 32 lower-case hexadecimal digits. Throws "md5file() fail, error:" and the cause.
    static std::string Md5File(const std::string& file);

private:
    FileOrms m_AllFileOrm;
};

}  // namespace xgame
