/*
 * Keeps the run-time shaders in one shared table by name. `InitShaders` loads a single known asset
 * just to reach its bundle. On completion `RegisterShaders` fills the table from all the shaders
 * in that bundle, and until then `GetShader` finds nothing.
 */
#include "assets/XShader.h"

#include <map>

#include "assets/AssetUtility.h"
#include "core/XLogger.h"
#include "engine/base/Immortal.h"
#include "engine/content/Bundle.h"
#include "engine/render/Shader.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {
namespace {

using namespace AssetManagement;
using engine::Shader;

constexpr const char* kShaderAsset = "Default-Texture.shader";

// `std::less<>` lets `GetShader` search by string view without building a string.
struct Registry {
    std::map<std::string, engine::Ref<Shader>, std::less<>> shaders;
};

void RegisterShaders(AssetInternalLoader& loader) {
    if (!loader.GetError().empty())
        return XLogger::ErrorFormat("XShader::InitShaders  {0}", loader.GetError());
    if (!loader.GetXAssetBundle()) return;  // A script has fired the completion early.
    // Set before the table is filled, so it tells that the bundle was there, not that each shader
    // was registered.
    XShader::s_IsInitSuccessful = true;
    XAssetBundle& bundle = *loader.GetXAssetBundle();
    bundle.destroyTime = XAssetBundle::kStaysLoaded;
    for (const auto& shader : bundle.bundle->LoadAll(engine::TypeOf<Shader>())) {
        // `emplace` never replaces: the first shader of a name stays and a repeat is only logged,
        // as would happen to all of them if `InitShaders` completed twice.
        if (!engine::Immortal<Registry>()
                 .shaders.emplace(shader->GetName(), shader.As<Shader>())
                 .second) {
            XLogger::ErrorFormat("XShader::InitShaders() already exist ! name={0}",
                                 shader->GetName());
        }
    }
}

}  // namespace

void XShader::Describe(engine::TypeBuilder<XShader>& type) {
    type.Property<&kShaderNameGrey>("SHADER_NAME_GREY")
        .Field<&s_IsInitSuccessful>("isInitSuccessful")
        .Function<&InitShaders>("InitShaders")
        .Function<&GetShader>("GetShader(name)");
}

std::shared_ptr<AssetInternalLoader> XShader::InitShaders() {
    const auto loader = AssetUtility::LoadAsset<Shader>(kShaderAsset);
    loader ? loader->onComplete.Add(RegisterShaders)
           : XLogger::ERROR("XShader::InitShaders loader is null");
    return loader;
}

engine::Ref<Shader> XShader::GetShader(std::optional<std::string_view> name) {
    const auto& shaders = engine::Immortal<Registry>().shaders;
    const auto found = name ? shaders.find(*name) : shaders.end();
    return found != shaders.end() ? found->second : nullptr;
}

}  // namespace xgame
