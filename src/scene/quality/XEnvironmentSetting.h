#pragma once

#include <array>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/world/Component.h"

namespace engine {
class Shader;
class Transform;
}  // namespace engine

namespace xgame {

/// Scene content that sets the height fog, the environment colour, one point light and the
/// weather of the scene shaders, as global shader values, every frame. A change of weather fades
/// the old one out before its keywords switch, and the new one in. What it sets outlives it; only
/// the fog's alpha and the environment colour are reset when it is disabled.
class XEnvironmentSetting : public engine::Component {
public:
    enum class WeatherType { NONE = 0, WATER = 1, SNOW = 2 };
    static constexpr engine::Enumerator<WeatherType> kWeatherTypeNames[] = {
        {"NONE", WeatherType::NONE}, {"WATER", WeatherType::WATER}, {"SNOW", WeatherType::SNOW}};
    enum class MaterialQuality { LOW = 0, MID = 1, HIGH = 2 };
    static constexpr engine::Enumerator<MaterialQuality> kMaterialQualityNames[] = {
        {"LOW", MaterialQuality::LOW},
        {"MID", MaterialQuality::MID},
        {"HIGH", MaterialQuality::HIGH}};

    /// The scene shaders that read these values, whose level of detail follows `materialQuality`.
    static constexpr std::array kShadersName = {
        "X_Shader/B_Scene/Light BlinnPhong RSKY Weather",
        "X_Shader/B_Scene/Light BlinnPhong RSKY",
        "X_Shader/B_Scene/Light BlinnPhong RMC",
        "X_Shader/B_Scene/Light BlinnPhong",
        "X_Shader/B_Scene/Light BlinnPhong Terrain",
        "X_Shader/B_Scene/Light BlinnPhong Terrain Weather"};

    static void Describe(engine::TypeBuilder<XEnvironmentSetting>& type);

    /// Those of `shadersName` that the shader registry held when they were first looked for.
    static const std::vector<engine::Ref<engine::Shader>>& GetShaders() { return s_Shaders; }

    /// One frame's worth: the values, the weather's fade and the shaders' level of detail.
    void Apply(float deltaTime);
    WeatherType GetLastWeatherType() const { return m_LastWeatherType; }
    MaterialQuality GetLastMaterialQuality() const { return m_LastMaterialQuality; }

    /// Moves the point light along with it, when set.
    engine::Ref<engine::Transform> pointTarget;
    float hfogStart = 0.1f;
    float hfogEnd = 0.1f;
    engine::Color hfogColor = engine::Color::White();
    engine::Color envColor = engine::Color::White();
    WeatherType weatherType = WeatherType::NONE;
    float weatherFadeSpeed = 3;
    /// How much of the weather shows, 0 to 1.
    float weatherFadeValue = 0;
    MaterialQuality materialQuality = MaterialQuality::HIGH;
    engine::Vector4 pointLightPos;
    engine::Color pointLightColor = engine::Color::White();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void FadeWeather(float deltaTime);
    void SwitchWeatherKeywords() const;

    WeatherType m_LastWeatherType = WeatherType::NONE;
    MaterialQuality m_LastMaterialQuality = MaterialQuality::HIGH;

    static inline std::vector<engine::Ref<engine::Shader>> s_Shaders;
};

}  // namespace xgame
