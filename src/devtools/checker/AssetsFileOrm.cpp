#include "devtools/checker/AssetsFileOrm.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Md5.h"
#include "engine/base/Paths.h"

namespace xgame {
namespace {

namespace fs = std::filesystem;

constexpr const char* kListName = "fileorm.txt";
constexpr const char* kErrorLogName = "error.log";

/// A member written as null counts as absent, as build tools write an unset list or text.
const engine::Json* MemberAt(const engine::Json& record, std::string_view key) {
    const engine::Json* value = record.Find(key);
    return value && !value->IsNull() ? value : nullptr;
}

std::string TextAt(const engine::Json& record, std::string_view key) {
    const engine::Json* value = MemberAt(record, key);
    return value ? value->AsText() : "";
}

const engine::Json::Array* ArrayAt(const engine::Json& record, std::string_view key) {
    const engine::Json* value = MemberAt(record, key);
    return value ? &value->AsArray() : nullptr;
}

AssetsFileOrm::FileOrm::AssetBundleInfo ReadBundle(const engine::Json& record) {
    AssetsFileOrm::FileOrm::AssetBundleInfo bundle{
        .assetBundleName = TextAt(record, "p_AssetBundleName"),
        .assetHashBundleName = TextAt(record, "p_AssetHashBundleName"),
        .assetBundleHash = TextAt(record, "p_AssetBundleHash"),
        .assetBundleMd5 = TextAt(record, "p_AssetBundleMd5"),
    };
    if (const auto* assets = ArrayAt(record, "p_Assets")) {
        for (const engine::Json& asset : *assets) {
            bundle.assets.push_back({TextAt(asset, "p_AssetName"), TextAt(asset, "p_AssetPath")});
        }
    }
    return bundle;
}

/// Every list below the folder, in the order of their paths.
std::vector<fs::path> FindLists(const std::string& folder) {
    std::vector<fs::path> lists;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename() == kListName)
            lists.push_back(entry.path());
    }
    std::ranges::sort(lists);
    return lists;
}

[[noreturn]] void RefuseLog(std::string_view why) {
    const std::string folder = fs::path(AssetsFileOrm::s_ErrorPath).parent_path().string();
    throw std::runtime_error(
        engine::Format("AssetsFileOrm: error.log in the folder {0} {1}", folder, why));
}

/// Opens the log without following a link: one planted in the checked folder would have the
/// checker write over whatever it leads to.
void WriteLog(std::string_view text, int mode) {
    const int file = open(AssetsFileOrm::s_ErrorPath.c_str(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | mode, 0644);
    if (file < 0) {
        if (errno == ELOOP) RefuseLog("is a link, which the checker does not write through");
        RefuseLog(std::string("cannot be written: ") + std::strerror(errno));
    }
    for (std::size_t at = 0; at < text.size();) {
        const ssize_t written = write(file, text.data() + at, text.size() - at);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            close(file);
            RefuseLog(std::string("cannot be written: ") + std::strerror(errno));
        }
        at += static_cast<std::size_t>(written);
    }
    close(file);
}

/// A fresh, empty log. An old one is removed rather than emptied, so that a second name that
/// the file has elsewhere keeps its bytes.
void StartLog() {
    struct stat status{};
    if (lstat(AssetsFileOrm::s_ErrorPath.c_str(), &status) == 0) {
        if (S_ISLNK(status.st_mode))
            RefuseLog("is a link, which the checker does not write through");
        if (unlink(AssetsFileOrm::s_ErrorPath.c_str()) != 0)
            RefuseLog(std::string("cannot be replaced: ") + std::strerror(errno));
    }
    WriteLog("", O_EXCL);
}

}  // namespace

std::shared_ptr<AssetsFileOrm::FileOrm> AssetsFileOrm::FileOrm::Load(const std::string& filePath) {
    return Load(filePath, engine::ReadFile(filePath));
}

std::shared_ptr<AssetsFileOrm::FileOrm> AssetsFileOrm::FileOrm::Load(const std::string& path,
                                                                     const std::string& data) {
    auto orm = std::make_shared<FileOrm>(path);
    try {
        const engine::Json json = engine::Json::Parse(data);
        if (const auto* bundles = ArrayAt(json, "p_AssetBundleList")) {
            for (const engine::Json& bundle : *bundles)
                orm->assetBundleList.push_back(ReadBundle(bundle));
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            engine::Format("AssetsFileOrm: the list {0} is damaged: {1}", path, error.what()));
    }
    return orm;
}

std::unique_ptr<AssetsFileOrm> AssetsFileOrm::OpenAll(const std::string& folder) {
    auto checker = std::make_unique<AssetsFileOrm>();
    checker->Load(folder);
    return checker;
}

void AssetsFileOrm::Load(const std::string& folder) {
    if (!fs::is_directory(folder)) {
        std::cout << engine::Format("AssetsFileOrm::Load() 目录不存在 folder={0}", folder) << "\n";
        return;
    }
    s_ErrorPath = engine::JoinPath(folder, kErrorLogName);
    StartLog();
    const std::vector<fs::path> lists = FindLists(folder);
    m_AllFileOrm = {};
    Log(engine::Format("AssetsFileOrm::Load() fileorm.txt count {0}", lists.size()));
    for (const fs::path& list : lists) {
        const std::string path = list.string();
        auto orm = FileOrm::Load(path);
        const std::string directory = list.parent_path().filename().string();
        // The build names each list's directory after its platform, so two of a name are a
        // mistake that the whole check stops on.
        if (!m_AllFileOrm.emplace(directory, std::move(orm)).second) {
            throw std::runtime_error(engine::Format(
                "AssetsFileOrm::Load() a list of the directory name {0} was read already: {1}",
                directory, path));
        }
        Log(engine::Format("AssetsFileOrm::Load() add orm path = {0}", path));
    }
    RepeCheck();
}

void AssetsFileOrm::RepeCheck() const {
    std::map<std::string, const FileOrm::AssetBundleInfo*> bundles;
    std::map<std::string, const FileOrm::AssetInfo*> assets;
    for (const auto& [directory, orm] : m_AllFileOrm) {
        for (const FileOrm::AssetBundleInfo& bundle : orm->assetBundleList) {
            const auto [first, isNew] = bundles.try_emplace(bundle.assetHashBundleName, &bundle);
            if (!isNew) {
                Log(engine::Format("重复资源包 AssetBundleName [{0}]:[{1}]   [{2}]:[{3}]",
                                   first->second->assetBundleName,
                                   first->second->assetHashBundleName, bundle.assetBundleName,
                                   bundle.assetHashBundleName));
            }
            for (const FileOrm::AssetInfo& asset : bundle.assets) {
                const auto [seen, isFirst] = assets.try_emplace(asset.assetName, &asset);
                if (isFirst) continue;
                Log(engine::Format("重复资源 AssetName [{0}]:[{1}]   [{2}]:[{3}]",
                                   seen->second->assetName, seen->second->assetPath,
                                   asset.assetName, asset.assetPath));
            }
        }
    }
}

void AssetsFileOrm::Log(const std::string& text) {
    if (!s_ErrorPath.empty()) WriteLog(text + "\r\n", O_APPEND);
    std::cout << text << "\n";
}

std::string AssetsFileOrm::Md5File(const std::string& file) {
    try {
        return engine::Md5::OfFile(file);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("md5file() fail, error:") + error.what());
    }
}

}  // namespace xgame
