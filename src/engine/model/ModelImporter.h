#pragma once

#include <string>

#include "engine/content/Importer.h"

namespace engine {

/// Makes a template of a glTF 2.0 model, text (`.gltf`) or binary (`.glb`): its nodes, meshes and
/// skins, with materials that name our own material files. Buffers outside the file are assets
/// of their own, named as the model names them.
class ModelImporter final : public Importer {
public:
    /// Larger models would not suit a phone, and their buffers are read whole.
    static constexpr std::size_t kMaxMegabytes = 64;

    void Decode(AssetFile file) override;
    void Build(AssetImport& import) override;

private:
    std::string m_Bytes;
};

}  // namespace engine
