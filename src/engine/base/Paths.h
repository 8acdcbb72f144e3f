#pragma once

#include <string>
#include <string_view>

// Paths are texts with "/" between names. Nothing here looks at the disk.
namespace engine {

/// The two with one "/" between them. `relative` stays below `folder` even if it starts with "/".
std::string JoinPath(std::string_view folder, std::string_view relative);

/// Turns "\" into "/", and resolves "//", "." and "..". Not for web addresses.
std::string NormalizePath(std::string_view path);

/// Of "ui/icon.big.png": "ui", "icon.big.png", "icon.big" and ".png". They look into `path`.
std::string_view FolderOf(std::string_view path);
std::string_view FileNameOf(std::string_view path);
std::string_view StemOf(std::string_view path);
std::string_view ExtensionOf(std::string_view path);

std::string_view WithoutExtension(std::string_view path);

/// Whether `path`, which came from outside, names something below whatever folder it is joined to.
bool IsSafeRelativePath(std::string_view path);

}  // namespace engine
