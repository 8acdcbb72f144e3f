/*
 * Loads a glTF model in two stages. Decode parses the bytes into m_Model, but gives up when the
 * parser asks for a buffer beside the file and keeps the raw bytes in m_Bytes instead. Build
 * parses those bytes if no model is there yet, now loading the buffers as assets, then creates the
 * objects, applies the samplers and last the clip settings.
 */
#include "engine/model/ModelImporter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Format.h"
#include "engine/content/AssetImport.h"
#include "engine/content/TextAsset.h"
#include "engine/model/GltfDocument.h"
#include "engine/model/ModelBuilder.h"
#include "engine/model/SamplerReader.h"
#include "engine/render/import/ReadValue.h"

namespace engine {
namespace {

/// Stops a read in `Decode` at the first buffer that lies beside the model.
struct SideFileNeeded final : std::exception {};

}  // namespace

// Constructor and destructor are defined here because the header only declares tinygltf::Model,
// and unique_ptr needs the whole type to delete it.
ModelImporter::ModelImporter() = default;
ModelImporter::~ModelImporter() = default;

void ModelImporter::Decode(AssetFile file) {
    // The shift turns megabytes into bytes: 64 << 20 is 67108864, and a file of exactly that size
    // still passes.
    if (file.bytes.size() > kMaxMegabytes << 20) {
        throw std::runtime_error(Format("a model may hold {0} MB", kMaxMegabytes));
    }
    m_Settings = std::move(file.settings);
    bool needsSideFile = false;
    try {
        m_Model = std::make_unique<tinygltf::Model>(
            ParseGltf(file.bytes, [&](const std::string&) -> std::string {
                needsSideFile = true;
                throw SideFileNeeded();
            }));
    } catch (const std::exception&) {
        // The flag, not the exception's type, tells the two cases apart: a real parse error leaves
        // it false and goes on to the caller.
        if (!needsSideFile) throw;
        m_Bytes = std::move(file.bytes);
    }
}

void ModelImporter::Build(AssetImport& import) {
    if (!m_Model) {
        m_Model =
            std::make_unique<tinygltf::Model>(ParseGltf(m_Bytes, [&](const std::string& name) {
                return import.Load<TextAsset>(name)->GetBytes();
            }));
    }
    ModelBuilder builder(import, *m_Model);
    builder.Build();
    ApplySamplers(import, *m_Model);
    // The clips come from the builder, so this has to follow its Build.
    if (!m_Settings.IsNull()) ApplySettings(import, builder.GetClips());
}

void ModelImporter::ApplySettings(AssetImport& import,
                                  const std::vector<Ref<AnimationClip>>& clips) const {
    Mistakes& mistakes = import.GetMistakes();
    mistakes.ForEachMember(m_Settings, [&](const std::string& key, const Json& listed) {
        if (key != "clips") throw std::invalid_argument("unknown setting");
        mistakes.ForEachMember(listed, [&](const std::string& name, const Json& settings) {
            // When clips share a name, the first one gets the setting.
            const auto clip = std::ranges::find(
                clips, name, [](const Ref<AnimationClip>& each) { return each->GetName(); });
            if (clip == clips.end()) throw std::invalid_argument("the model has no such animation");
            mistakes.ForEachMember(settings, [&](const std::string& field, const Json& value) {
                if (field != "wrapMode") throw std::invalid_argument("unknown setting");
                (*clip)->SetWrapMode(ReadValue<WrapMode>(value));
            });
        });
    });
}

}  // namespace engine
