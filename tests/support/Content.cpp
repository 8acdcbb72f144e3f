/*
 * Makes content for tests without a game folder. Named bytes become an archive and then a bundle
 * in memory, and OpenFolder takes the same path once it has read its files. Instantiate instead
 * loads JSON text as a preset and returns a clone of it.
 */
#include "support/Content.h"

#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/content/Archive.h"
#include "engine/content/AssetLibrary.h"

namespace test {

using namespace engine;

std::string PackFiles(const Files& files) {
    std::vector<Archive::Entry> entries;
    for (const auto& [name, bytes] : files) entries.push_back({name, bytes});
    return Archive::Pack(entries);
}

Ref<Bundle> OpenFiles(const Files& files) {
    return Bundle::OpenMemory("test", PackFiles(files));
}

Ref<Bundle> OpenFolder(const std::string& folder) {
    Files files;
    for (const std::string& path : ListTree(folder)) {
        // Folders are dropped from the name, and emplace keeps the first of two equal names: of
        // a/x.png and b/x.png, only the one that ListTree gives first gets in.
        files.emplace(FileNameOf(path), ReadFile(JoinPath(folder, path)));
    }
    return OpenFiles(files);
}

Ref<SceneNode> Instantiate(const std::string& json, Transform* parent) {
    constexpr const char* kFile = "test.preset";
    AssetLibrary library(std::make_shared<MemoryStore>(MemoryStore::Files{{kFile, json}}));
    const Ref<SceneNode> original = library.Load(kFile, TypeOf<SceneNode>()).As<SceneNode>();
    Ref<SceneNode> copy = original->Clone(parent);
    // Puts the template's name back on the copy, whatever name Clone gave it. A null copy is
    // returned as it is.
    if (copy) copy->SetName(original->GetName());
    return copy;
}

}  // namespace test
