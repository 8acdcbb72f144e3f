#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/content/Importer.h"

namespace tinygltf {
class Model;
}

namespace engine {

/// Makes a template of a glTF 2.0 model, text (`.gltf`) or binary (`.glb`): its nodes, meshes and
/// skins, with materials that name our own material files. Buffers outside the file are assets
/// of their own, named as the model names them. Its settings give its clips' wrap modes:
/// `{"clips": {"run": {"wrapMode": "Loop"}}}`.
///
/// `Decode` reads the file, on any thread; `Build` makes the objects. A model whose buffers lie
/// beside it can only be read in `Build`, where other assets can be loaded.
class ModelImporter final : public Importer {
public:
    /// Larger models would not suit a phone, and their buffers are read whole.
    static constexpr std::size_t kMaxMegabytes = 64;

    ModelImporter();
    ~ModelImporter() override;

    void Decode(AssetFile file) override;
    void Build(AssetImport& import) override;

private:
    void ApplySettings(AssetImport& import, const std::vector<Ref<AnimationClip>>& clips) const;

    std::unique_ptr<tinygltf::Model> m_Model;
    /// The file, while it waits for the buffers beside it.
    std::string m_Bytes;
    Json m_Settings;
};

}  // namespace engine
