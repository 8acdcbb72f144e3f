/*
 * Parses the bytes that Decode kept, so Decode must run before Build.
 */
#include "engine/navigation/NavMeshImporter.h"

#include "engine/content/AssetImport.h"
#include "engine/navigation/NavMeshData.h"

namespace engine {

void NavMeshImporter::Build(AssetImport& import) {
    import.Add(NavMeshData::Read(m_Bytes));
}

}  // namespace engine
