#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/FileStore.h"
#include "engine/content/ImportedFile.h"
#include "engine/content/Importer.h"

namespace engine {

/// An asset's name, "file" or "file#part", taken apart.
struct AssetName {
    explicit AssetName(std::string_view name);

    std::string file;
    std::string part;
};

/// The assets that the files of one store give. Each file is imported once and then kept, until it
/// is found unused or the library is closed.
class AssetLibrary {
public:
    /// Forgets, in every library, the files that nothing uses. Returns whether there were any.
    /// What those referred to is found unused only after their memory has been freed.
    static bool DropUnused();

    explicit AssetLibrary(std::shared_ptr<const FileStore> store);
    ~AssetLibrary();
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;

    const std::shared_ptr<const FileStore>& GetStore() const { return m_Store; }
    bool Contains(std::string_view name) const { return m_Store->Contains(AssetName(name).file); }

    /// Null when there is no such file, or it gives no such object. Throws, with a line for each
    /// mistake, when it is bad. Any file can be loaded as a `TextAsset`.
    ///
    /// `decoded` is what `ImporterFor` gave, after its `DecodeFrom`.
    Ref<Object> Load(std::string_view name, const TypeInfo& type,
                     std::unique_ptr<Importer> decoded = nullptr);

    /// The importer that `Load` would run; null when it would need none.
    std::unique_ptr<Importer> ImporterFor(std::string_view name, const TypeInfo& type) const;

    /// Null unless the file has been imported.
    const ImportedFile* FindImported(const std::string& file) const;

    /// Forgets everything imported. Unless destroyed, an object lives on for as long as it is used.
    void Unload(bool destroyObjects);

private:
    /// A file, and the importer that reads it.
    using Key = std::pair<std::string, ImporterFactory>;

    static Key KeyOf(const std::string& file, const TypeInfo& type);
    ImportedFile Import(const Key& key, std::unique_ptr<Importer> decoded);
    void Build(ImportedFile& file, std::unique_ptr<Importer> importer);

    std::shared_ptr<const FileStore> m_Store;
    std::map<Key, ImportedFile> m_Files;
};

}  // namespace engine
