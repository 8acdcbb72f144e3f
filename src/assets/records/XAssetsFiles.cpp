/*
 * Turns the JSON file list of a content build into entries with an index by path, and back into
 * JSON. Decode fills the stored fields, after which the AfterRead hook runs IndexFiles to check
 * each entry and enter it in the map. The list and the map share the same entries. Find looks only
 * in the map, so an entry added to the list later stays unknown until IndexFiles runs again.
 */
#include "assets/records/XAssetsFiles.h"

#include "assets/records/RecordLimits.h"
#include "engine/base/Paths.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

void XAssetsFiles::FileStruct::Describe(engine::TypeBuilder<FileStruct>& type) {
    type.Constructor<>()
        .StoredField<&FileStruct::path>("path")
        .StoredField<&FileStruct::md5>("md5")
        .StoredField<&FileStruct::size>("size")
        .StoredField<&FileStruct::tag>("tag")
        .StoredField<&FileStruct::priority>("priority")
        .StoredField<&FileStruct::options>("options");
}

void XAssetsFiles::Describe(engine::TypeBuilder<XAssetsFiles>& type) {
    type.StoredField<&XAssetsFiles::fileCount>("p_FileCount")
        .Stored<&XAssetsFiles::allFiles>("p_AllFiles")
        .AfterRead<&XAssetsFiles::IndexFiles>()
        .Property<&XAssetsFiles::allFiles>("p_AllFiles")
        .Property<&XAssetsFiles::allFilesMap>("allFilesMap")
        .Field<&s_BuildinAssets>("s_BuildingtAssets")
        .Field<&s_CurrentAssets>("s_CurrentAssets")
        .Field<&s_CurrentVersion>("s_CurrentVersion");
}

std::shared_ptr<XAssetsFiles> XAssetsFiles::Decode(std::string_view json) {
    return std::make_shared<XAssetsFiles>(engine::FromJson<XAssetsFiles>(json));
}

std::string XAssetsFiles::Encode() {
    fileCount = static_cast<std::int32_t>(allFiles.size());
    return engine::ToJson(*this);
}

// The entry still belongs to the list, so the pointer must not outlive it.
const XAssetsFiles::FileStruct* XAssetsFiles::Find(const std::string& path) const {
    const auto found = allFilesMap.find(path);
    return found != allFilesMap.end() ? found->second.get() : nullptr;
}

void XAssetsFiles::CheckBounds(const FileStruct& file, std::size_t index) {
    // Formatted only for a refusal: lists hold many thousands of entries.
    if (file.path.size() > RecordLimits::kPath) {
        RecordLimits::Check(kFileName, engine::Format("p_AllFiles[{0}].path", index), file.path,
                            RecordLimits::kPath);
    }
    if (file.md5.size() > RecordLimits::kShortText) {
        RecordLimits::Check(kFileName, engine::Format("p_AllFiles[{0}].md5", index), file.md5,
                            RecordLimits::kShortText);
    }
}

void XAssetsFiles::IndexFiles() {
    allFilesMap.clear();
    allFilesMap.reserve(allFiles.size());
    for (const auto& file : allFiles) {
        // Each earlier entry added exactly one key, so the map's size is the current index: the
        // third entry is reported as "p_AllFiles[2]". The length check comes first, before a path
        // can be quoted in the errors below.
        if (file) CheckBounds(*file, allFilesMap.size());
        if (!file || !engine::IsSafeRelativePath(file->path)) {
            throw std::runtime_error("unsafe path in the file list: " + (file ? file->path : ""));
        }
        // emplace leaves an existing key alone and answers false, which is how a repeated path
        // shows.
        if (!allFilesMap.emplace(file->path, file).second) {
            throw std::runtime_error("repeated path in the file list: " + file->path);
        }
    }
}

}  // namespace xgame
