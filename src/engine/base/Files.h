#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FunctionRef.h"

// Any thread may call these. A failure throws an error that names the path and the reason.
// Whatever writes or moves a file first makes the folders on its way.
namespace engine {

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

/// Nothing when there is no such file.
std::optional<int64_t> FileSize(const std::string& path);

std::string ReadFile(const std::string& path);
void ReadFileInPieces(const std::string& path, FunctionRef<void(std::string_view)> take);

/// Replaces the file in one step: after a crash it holds either the old bytes or the new.
void WriteFile(const std::string& path, std::string_view bytes);
void AppendToFile(const std::string& path, std::string_view bytes);

/// Replaces a file at `to`.
void MoveFile(const std::string& from, const std::string& to);

/// Returns whether there was such a file.
bool RemoveFile(const std::string& path);

void MakeFolders(const std::string& path);

/// Removes a folder, if it exists, with all in it. A link is removed, not followed.
void RemoveTree(const std::string& path);

/// The sorted names of the files, or of the folders, directly in `folder`; none if it is missing.
std::vector<std::string> ListFiles(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);

/// The sorted paths, relative to `folder`, of all files below it. Links to folders are left out.
std::vector<std::string> ListTree(const std::string& folder);

}  // namespace engine
