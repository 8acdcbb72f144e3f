#include "engine/model/ModelImporter.h"

#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/content/AssetImport.h"
#include "engine/content/TextAsset.h"
#include "engine/model/GltfDocument.h"
#include "engine/model/ModelBuilder.h"

namespace engine {

void ModelImporter::Decode(AssetFile file) {
    if (file.bytes.size() > kMaxMegabytes << 20) {
        throw std::runtime_error(Format("a model may hold {0} MB", kMaxMegabytes));
    }
    m_Bytes = std::move(file.bytes);
}

void ModelImporter::Build(AssetImport& import) {
    // Read here rather than in Decode, because its buffers are other assets.
    const tinygltf::Model model = ParseGltf(
        m_Bytes, [&](const std::string& name) { return import.Load<TextAsset>(name)->GetBytes(); });
    ModelBuilder(import, model).Build();
}

}  // namespace engine
