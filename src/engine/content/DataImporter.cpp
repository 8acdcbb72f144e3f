#include "engine/content/DataImporter.h"

#include <stdexcept>

#include "engine/base/Format.h"

namespace engine {

void TypedDataImporter::Build(AssetImport& import) {
    const Ref<Object> asset = ReadTypeKey(m_Json, TypeOf<Asset>()).create();
    import.Add(asset);
    import.ReadFields(*asset, m_Json, kTypeKey);
}

}  // namespace engine
