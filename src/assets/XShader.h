#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/script/Describable.h"

namespace engine {
class Shader;
}

namespace xgame {

namespace AssetManagement {
class AssetInternalLoader;
}

/// The shaders that code switches to at run time, by their full names.
class XShader {
public:
    static constexpr const char* kShaderNameGrey = "X_Shader/C_Charactar/Grey";

    static void Describe(engine::TypeBuilder<XShader>& type);

    /// Registers every shader in the bundle of "Default-Texture.shader", which then stays loaded.
    /// That is done by the time the loader completes. Null when the load cannot be started.
    static std::shared_ptr<AssetManagement::AssetInternalLoader> InitShaders();
    /// Null for a name that is not registered.
    static engine::Ref<engine::Shader> GetShader(std::optional<std::string_view> name);

    static inline bool s_IsInitSuccessful = false;
};

}  // namespace xgame
