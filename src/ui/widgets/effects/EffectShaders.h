#pragma once

#include <string_view>

#include "engine/base/Ref.h"

namespace engine {
class Material;
class Sprite;
class VertexBuilder;
}  // namespace engine

/// The interface's effect shaders, by the names that the shader registry knows them by.
namespace xgame::EffectShaders {

inline constexpr const char* kGray = "X_Shader/G_GUI/Gray";
inline constexpr const char* kMaskGray = "X_Shader/G_GUI/MaskGray";
inline constexpr const char* kMaskRotate = "X_Shader/G_GUI/MaskRotate";
inline constexpr const char* kGaussianBlur = "X_Shader/G_GUI/GaussianBlur";
inline constexpr const char* kDissovle = "X_Shader/G_GUI/Dissovle";
inline constexpr const char* kFlowLight = "X_Shader/G_GUI/FlowLight";
inline constexpr const char* kSimpleTween = "X_Shader/G_GUI/SimpleTween";

/// Whether the material is drawn with the named shader.
bool Uses(const engine::Ref<engine::Material>& material, std::string_view shaderName);

/// A new material of the registered shader; null when it is not registered.
engine::Ref<engine::Material> MakeMaterial(std::string_view shaderName);

/// Gives the first quad's corners the sprite's outer texture coordinates as their second set, from
/// the bottom left clockwise; all zero without a sprite. Later vertices keep theirs.
void SetCornerUv2(engine::VertexBuilder& mesh, const engine::Ref<engine::Sprite>& sprite);

}  // namespace xgame::EffectShaders
