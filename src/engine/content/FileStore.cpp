/*
 * Reads named files from a folder or from memory, with an exception for a missing one.
 */
#include "engine/content/FileStore.h"

#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Paths.h"

namespace engine {

bool FolderStore::Contains(std::string_view name) const {
    // A name that fails the path check counts as missing, so `Read` refuses it too and never joins
    // it to the folder.
    return IsSafeRelativePath(name) && FileExists(JoinPath(m_Folder, name));
}

std::string FolderStore::Read(std::string_view name) const {
    if (!Contains(name)) throw std::runtime_error("there is no such file in " + m_Folder);
    return ReadFile(JoinPath(m_Folder, name));
}

std::string MemoryStore::Read(std::string_view name) const {
    if (!Contains(name)) throw std::runtime_error("there is no such file");
    return m_Files.find(name)->second;
}

}  // namespace engine
