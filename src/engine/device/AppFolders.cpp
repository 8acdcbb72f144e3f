/*
 * Keeps the app's folders in one shared record that Set fills and the getters read, throwing while
 * it is still empty.
 */
#include "engine/device/AppFolders.h"

#include <filesystem>
#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Immortal.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

struct Folders {
    std::string shipped;
    std::string storage;
};

const std::string& Known(const std::string& folder) {
    if (folder.empty()) throw std::logic_error("the app's folders have not been set");
    return folder;
}

}  // namespace

void AppFolders::Describe(TypeBuilder<AppFolders>& type) {
    type.Property<&AppFolders::Shipped>("shipped")
        .Property<&AppFolders::Storage>("storage")
        .Property<&AppFolders::Cache>("cache");
}

void AppFolders::Set(const std::string& shipped, const std::string& storage) {
    if (!FolderExists(shipped)) throw std::runtime_error("there is no app folder " + shipped);
    MakeFolders(storage);
    // canonical fails on a path that does not exist, so the shipped folder is checked and the
    // storage folder made before it runs.
    Immortal<Folders>() = {std::filesystem::canonical(shipped),
                           std::filesystem::canonical(storage)};
    // Cache() is built from Storage(), which throws until the record above is filled, so this step
    // comes last.
    MakeFolders(Cache());
}

const std::string& AppFolders::Shipped() {
    return Known(Immortal<Folders>().shipped);
}

const std::string& AppFolders::Storage() {
    return Known(Immortal<Folders>().storage);
}

}  // namespace engine
