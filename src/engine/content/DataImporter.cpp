/*
 * Makes an asset of the type that a JSON file names, then fills its fields.
 */
#include "engine/content/DataImporter.h"

#include <stdexcept>

#include "engine/base/Format.h"

namespace engine {

void TypedDataImporter::Build(AssetImport& import) {
    // `ReadTypeKey` throws before anything is made or added. The type key is skipped below because
    // it chooses the type and is no field of the asset.
    const Ref<Object> asset = ReadTypeKey(m_Json, TypeOf<Asset>()).create();
    import.Add(asset);
    import.ReadFields(*asset, m_Json, kTypeKey);
}

const TypeInfo& ReadTypeKey(const Json& json, const TypeInfo& base) {
    const Json* name = json.Find(kTypeKey);
    if (!name || !name->IsText()) throw std::runtime_error("expected an object with a \"type\"");
    const TypeInfo* type = FindType(name->AsText());
    if (!type) throw std::runtime_error(Format("there is no type \"{0}\"", name->AsText()));
    if (!type->create || !type->IsA(base)) {
        throw std::runtime_error(
            Format("{0} is no {1} that a file can make", type->name, base.ShortName()));
    }
    return *type;
}

}  // namespace engine
