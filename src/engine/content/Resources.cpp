/*
 * Serves assets by path from the app's folder and from files compiled into the program. The state
 * is shared by the whole program: `SetAppFolder` and `AddFile` change the sources and drop the
 * library, and the next use builds a new one. Loads complete the path with an extension, then go
 * to that library. `Load` logs errors, while `Import` lets them through.
 */
#include "engine/content/Resources.h"

#include "engine/base/Immortal.h"
#include "engine/base/Paths.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/Mistakes.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

/// The app's files, with the compiled-in ones behind them.
class ResourceStore final : public FileStore {
public:
    ResourceStore(std::shared_ptr<const FileStore> own, MemoryStore::Files compiled)
        : m_Own(std::move(own)), m_Compiled(std::move(compiled)) {}

    bool Contains(std::string_view name) const override { return StoreOf(name).Contains(name); }
    std::string Read(std::string_view name) const override { return StoreOf(name).Read(name); }

private:
    const FileStore& StoreOf(std::string_view name) const {
        // Decided anew for each name, so the app can replace a single compiled-in file and leave
        // the others. There is no own store until `SetAppFolder` has been called.
        return m_Own && m_Own->Contains(name) ? *m_Own : m_Compiled;
    }

    std::shared_ptr<const FileStore> m_Own;
    MemoryStore m_Compiled;
};

struct State {
    std::shared_ptr<const FileStore> own;
    MemoryStore::Files compiled;
    std::shared_ptr<AssetLibrary> library;
};

const std::shared_ptr<AssetLibrary>& Library() {
    State& state = Immortal<State>();
    if (!state.library) {
        // The store gets a copy of the compiled-in files, so one that is added later shows up only
        // because `AddFile` drops the library.
        state.library = std::make_shared<AssetLibrary>(
            std::make_shared<ResourceStore>(state.own, state.compiled));
    }
    return state.library;
}

/// `path` with the extension that its file has.
std::string WholeName(std::string_view path) {
    if (!Library()->Contains(path)) {
        // "icon" becomes "icon.png" if that file exists. With several candidates the first
        // extension in alphabetical order wins; with none the path stays as it is, and so do the
        // errors about it.
        for (const std::string& extension : ImportedExtensions()) {
            std::string name = std::string(path) + extension;
            if (Library()->GetStore()->Contains(name)) return name;
        }
    }
    return std::string(path);
}

/// Sweeps once a frame: only the end of a frame frees what the last sweep has ended, and with it
/// the references that it held.
class UnloadRequest final : public LoadRequest {
public:
    // There is no background work, so the first sweep comes with the next `AdvanceAll`.
    void Begin() { Start("unused assets"); }

private:
    // As long as `DropUnused` returns true the request goes on to another sweep next frame. The
    // first false ends it.
    bool Finish() override { return !AssetLibrary::DropUnused(); }
};

}  // namespace

void Resources::Describe(TypeBuilder<Resources>& type) {
    type.Function<&Resources::Contains>("Contains(path)")
        .Function<[](std::string_view path, const TypeInfo* wanted) {
            // A script may leave out the type, which then means any object.
            return Load(path, wanted ? *wanted : TypeOf<Object>());
        }>("Load(path, type)")
        .Function<[](std::string_view path, const TypeInfo* wanted) {
            return LoadAsync(path, wanted ? *wanted : TypeOf<Object>());
        }>("LoadAsync(path, type)")
        .Function<&Resources::UnloadUnusedAssets>("UnloadUnusedAssets");
}

void Resources::SetAppFolder(std::string_view folder) {
    State& state = Immortal<State>();
    state.own = std::make_shared<FolderStore>(JoinPath(folder, kFolderName));
    // The old library knows only the old folder, so it cannot be kept.
    state.library = nullptr;
}

void Resources::AddFile(std::string path, std::string bytes) {
    State& state = Immortal<State>();
    state.compiled.insert_or_assign(std::move(path), std::move(bytes));
    state.library = nullptr;
}

bool Resources::Contains(std::string_view path) {
    return Library()->Contains(WholeName(path));
}

Ref<Object> Resources::Load(std::string_view path, const TypeInfo& type) {
    Ref<Object> asset;
    // `asset` stays null when `Import` throws. The place in the log is the path as the caller gave
    // it, with the folder's name in front.
    LogMistakesAt(JoinPath(kFolderName, path), [&] { asset = Import(path, type); });
    return asset;
}

std::shared_ptr<AssetRequest> Resources::LoadAsync(std::string_view path, const TypeInfo& type) {
    auto request = std::make_shared<AssetRequest>();
    // The extension is looked up right here, before the request starts.
    request->Begin(Library(), WholeName(path), type, JoinPath(kFolderName, path));
    return request;
}

Ref<Object> Resources::Import(std::string_view path, const TypeInfo& type) {
    return Library()->Load(WholeName(path), type);
}

std::shared_ptr<LoadRequest> Resources::UnloadUnusedAssets() {
    auto request = std::make_shared<UnloadRequest>();
    request->Begin();
    return request;
}

}  // namespace engine
