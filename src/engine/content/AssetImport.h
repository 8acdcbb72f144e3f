#pragma once

#include <string>
#include <string_view>

#include "engine/base/Asset.h"
#include "engine/content/Mistakes.h"
#include "engine/script/TypeInfo.h"

namespace engine {

class AssetLibrary;
class ImportedFile;

/// What an importer builds with: it takes the file's objects and finds the assets they refer to.
class AssetImport {
public:
    using Resolver = FunctionRef<Ref<Object>(const std::string& name, const TypeInfo& type)>;

    AssetImport(AssetLibrary& library, ImportedFile& file) : m_Library(library), m_File(file) {}

    const std::string& GetFileName() const;

    /// Hands over a new asset, or a template's root, and names it after its part or else the file.
    /// "sheet.png#coin" loads the part "coin"; "sheet.png" the first object of the type asked for.
    void Add(const Ref<Object>& object, std::string_view part = {});

    /// Makes an asset and adds it.
    template <class T, class... Args>
    Ref<T> Make(Args&&... args) {
        const Ref<T> asset = MakeAsset<T>(std::forward<Args>(args)...);
        Add(asset);
        return asset;
    }

    /// Another file's asset: from the same place, an open bundle or the built-in resources.
    /// Throws when there is none. The packer makes bundle dependencies of these calls.
    Ref<Object> Load(std::string_view name, const TypeInfo& type);

    /// Whether `Load` would find the file.
    bool Has(std::string_view name) const;

    template <class T>
    Ref<T> Load(std::string_view name) {
        return Load(name, TypeOf<T>()).template As<T>();
    }

    /// Fills the object's stored fields, with references to assets by name, and notes each field's
    /// mistake. The key `skipped` is the caller's.
    void ReadFields(Object& object, const Json& fields, std::string_view skipped = {});
    void ReadFields(Object& object, const Json& fields, std::string_view skipped, Resolver resolve);

    /// The import fails, after `Build`, if there is any.
    Mistakes& GetMistakes() { return m_Mistakes; }

private:
    AssetLibrary& m_Library;
    ImportedFile& m_File;
    Mistakes m_Mistakes;
};

}  // namespace engine
