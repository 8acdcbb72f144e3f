#pragma once

#include <string>

#include "engine/script/Describable.h"

namespace engine {

/// Where the app's files are: absolute paths without a final slash. Any thread may read them.
class AppFolders {
public:
    static void Describe(TypeBuilder<AppFolders>& type);

    /// Called once, before anything reads a folder. Makes the private ones if they are missing.
    static void Set(const std::string& shipped, const std::string& storage);

    /// The read-only files that came with the app.
    static const std::string& Shipped();
    /// The app's private storage.
    static const std::string& Storage();
    /// Inside the storage, for files that may be lost.
    static std::string Cache() { return Storage() + "/cache"; }
};

}  // namespace engine
