/*
 * Carries the wrap and filter modes of a glTF model over to the engine's textures. ApplySamplers
 * visits the model's textures one by one, each under its own index in the import's mistakes. Apply
 * finds the picture and the sampler, reads the picture's own settings and sets only what those
 * leave open.
 */
#include "engine/model/SamplerReader.h"

#include <stdexcept>
#include <string>

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/content/Importer.h"
#include "engine/content/TextAsset.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// What a texture without a sampler gets.
constexpr int kDefaultWrap = TINYGLTF_TEXTURE_WRAP_REPEAT;

TextureWrap WrapOf(int mode, const char* axis) {
    switch (mode) {
        case TINYGLTF_TEXTURE_WRAP_REPEAT: return TextureWrap::Repeat;
        case TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE: return TextureWrap::Clamp;
        case TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT: return TextureWrap::Mirror;
        default: throw std::runtime_error(Format("{0}: {1} is no wrap mode", axis, mode));
    }
}

/// The settings that the picture's own file gives.
Json SettingsOf(AssetImport& import, const std::string& picture) {
    // Without such a file the result is an empty object, so the lookups in Apply find nothing and
    // the sampler decides.
    const std::string name = picture + std::string(kSettingsExtension);
    if (!import.Has(name)) return Json::Object();
    return Json::Parse(import.Load<TextAsset>(name)->GetText());
}

void Apply(AssetImport& import, const tinygltf::Model& model, const tinygltf::Texture& texture) {
    // A texture without a valid image is passed over quietly, while a sampler index past the end
    // is an error.
    if (texture.source < 0 || texture.source >= std::ssize(model.images)) return;
    const std::string& picture = model.images[static_cast<std::size_t>(texture.source)].uri;
    // Pictures inside the file, or that the game does not have, are not read.
    if (picture.empty() || picture.starts_with("data:") || !import.Has(picture)) return;
    tinygltf::Sampler sampler;
    sampler.wrapS = sampler.wrapT = kDefaultWrap;
    if (texture.sampler >= 0) {
        if (texture.sampler >= std::ssize(model.samplers)) {
            throw std::runtime_error(Format("sampler: there is no sampler {0}", texture.sampler));
        }
        sampler = model.samplers[static_cast<std::size_t>(texture.sampler)];
    }
    // Both axes are converted before the texture is loaded, so an unknown mode throws before
    // anything is changed.
    const TextureWrap wrapS = WrapOf(sampler.wrapS, "wrapS");
    const TextureWrap wrapT = WrapOf(sampler.wrapT, "wrapT");
    const Json settings = SettingsOf(import, picture);
    const auto made = import.Load<Texture>(picture);
    // Clamp on S with Mirror on T gives Mirror, Repeat with Mirror gives Repeat, and only Clamp on
    // both gives Clamp.
    if (!settings.Find("wrap")) made->SetWrap(wrapS != TextureWrap::Clamp ? wrapS : wrapT);
    // A negative magFilter means that the sampler names none, and the texture keeps the filter it
    // has.
    if (!settings.Find("filter") && sampler.magFilter >= 0) {
        made->SetFilter(sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST
                            ? TextureFilter::Nearest
                            : TextureFilter::Linear);
    }
}

}  // namespace

void ApplySamplers(AssetImport& import, const tinygltf::Model& model) {
    for (std::size_t i = 0; i < model.textures.size(); ++i) {
        import.GetMistakes().At(Format("textures[{0}]", i),
                                [&] { Apply(import, model, model.textures[i]); });
    }
}

}  // namespace engine
