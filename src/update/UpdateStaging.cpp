#include "update/UpdateStaging.h"

#include <algorithm>

#include "core/XLogger.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/base/Text.h"
#include "update/LaunchUpdate.h"

namespace xgame {
namespace {

/// Beside the build, the paths of the files in force that go when it takes effect.
constexpr const char* kStaleFile = "stale.txt";

/// A download that ended early leaves one of these beside its file.
bool IsLeftOver(const std::string& file) {
    return file.ends_with(".temp");
}

/// Where a staged file goes in the order of putting in force.
int RankOf(const std::string& file) {
    if (file == LaunchUpdate::kVersionFileName) return 3;
    if (file == LaunchUpdate::kFileListFileName) return 2;
    return file == LaunchUpdate::kManifestFileName ? 1 : 0;
}

}  // namespace

UpdateStaging::UpdateStaging(std::string folder, std::string bundleFolder)
    : m_Folder(std::move(folder)),
      m_BuildFolder(m_Folder + "build/"),
      m_BundleFolder(std::move(bundleFolder)) {}

std::string UpdateStaging::Recover() {
    if (!engine::FolderExists(m_Folder)) return "";
    if (!engine::FileExists(m_BuildFolder + LaunchUpdate::kVersionFileName)) {
        Discard();
        return "StagedUpdate -> discarded an unfinished build";
    }
    const std::vector<std::string> files = StagedFiles();
    try {
        CheckPlaces(files);
    } catch (const std::exception& error) {
        XLogger::ErrorFormat("LaunchUpdate cannot put a staged build in force: {0}", error.what());
        Discard();
        return "StagedUpdate -> discarded a build that cannot take its place";
    }
    // A failure from here on leaves the rest staged for the next launch.
    PutInForce(files);
    return "StagedUpdate -> put a finished build in force";
}

void UpdateStaging::Discard() {
    engine::RemoveTree(m_Folder);
}

void UpdateStaging::RemoveInForce(const std::vector<std::string>& paths) {
    std::string lines;
    for (const std::string& path : paths) lines += path + "\n";
    XFileUtility::WriteText(m_Folder + kStaleFile, lines);
}

void UpdateStaging::Commit(std::string_view fileList, std::string_view versionRecord) {
    XFileUtility::WriteBytes(m_BuildFolder + LaunchUpdate::kFileListFileName, fileList);
    std::vector<std::string> files = StagedFiles();
    if (files.back() != LaunchUpdate::kVersionFileName) {
        files.emplace_back(LaunchUpdate::kVersionFileName);
    }
    CheckPlaces(files);
    XFileUtility::WriteText(m_BuildFolder + LaunchUpdate::kVersionFileName, versionRecord);
    PutInForce(files);
}

std::vector<std::string> UpdateStaging::StagedFiles() const {
    std::vector<std::string> files = engine::ListTree(m_BuildFolder);
    std::erase_if(files, IsLeftOver);
    std::ranges::sort(files, {},
                      [](const std::string& file) { return std::pair(RankOf(file), file); });
    return files;
}

std::vector<std::string> UpdateStaging::StalePaths() const {
    const std::string path = m_Folder + kStaleFile;
    if (!engine::FileExists(path)) return {};
    std::vector<std::string> paths = engine::Split(engine::ReadFile(path), '\n');
    std::erase_if(paths,
                  [](const std::string& stale) { return !engine::IsSafeRelativePath(stale); });
    return paths;
}

void UpdateStaging::CheckPlaces(const std::vector<std::string>& files) const {
    XFileUtility::RefuseLinks(m_BuildFolder);
    for (const std::string& file : files) {
        XFileUtility::RefuseLinks(m_BuildFolder + file);
        XFileUtility::RefuseLinks(m_BundleFolder + file);
    }
    for (const std::string& stale : StalePaths()) XFileUtility::RefuseLinks(m_BundleFolder + stale);
}

void UpdateStaging::PutInForce(const std::vector<std::string>& files) {
    for (const std::string& stale : StalePaths()) engine::RemoveFile(m_BundleFolder + stale);
    // Once gone, they stay gone: a file of the build may take such a place next.
    engine::RemoveFile(m_Folder + kStaleFile);
    for (const std::string& file : files) {
        const std::string place = m_BundleFolder + file;
        // As a download does, a file takes the place of a folder that stands in its way.
        if (engine::FolderExists(place)) engine::RemoveTree(place);
        engine::MoveFile(m_BuildFolder + file, place);
    }
    engine::RemoveTree(m_Folder);
}

}  // namespace xgame
