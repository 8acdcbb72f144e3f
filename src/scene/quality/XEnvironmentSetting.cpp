/*
 * Writes the fog, environment colour, point light and weather values to the global shader
 * properties every frame. Each frame runs through `Apply`, which also advances the weather fade
 * and passes a changed material quality on to the scene shaders. Those shaders are held in one
 * static list shared by all instances, filled on start. The globals are shared too, so with
 * several enabled instances the last to run in a frame decides.
 */
#include "scene/quality/XEnvironmentSetting.h"

#include <algorithm>

#include "assets/XShader.h"
#include "engine/base/Immortal.h"
#include "engine/render/Shader.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace xgame {
namespace {

using engine::PropertyId;
using Weather = XEnvironmentSetting::WeatherType;
using Quality = XEnvironmentSetting::MaterialQuality;

struct EnvironmentIds {
    PropertyId fogStart = "_HFogStart", fogEnd = "_HFogEnd", fogColor = "_HFogColor";
    PropertyId envColor = "_XEnvColor";
    PropertyId pointLightPos = "_XPOINT_LIGHT_POS0", pointLightColor = "_XPOINT_LIGHT_COLOR0";
    PropertyId weatherFade = "X_GLOBAL_XWEATHER_FADE";
    PropertyId wetness = "_WEATHER_WETNESS", snow = "_WEATHER_SNOW";
};

const EnvironmentIds& Ids() {
    return engine::Immortal<EnvironmentIds>();
}

/// The weather fades out this many times faster than it fades in.
constexpr float kFadeOutSpeedup = 5;

// The default branch serves HIGH.
int DetailOf(Quality quality) {
    switch (quality) {
        case Quality::LOW: return 100;
        case Quality::MID: return 200;
        default: return 300;
    }
}

void SetFloat(PropertyId id, float value) {
    engine::Shader::Globals().Set(id, engine::Vector4(value, 0, 0, 0));
}

void SetColor(PropertyId id, engine::Color value) {
    engine::Shader::Globals().Set(id, value.ToVector());
}

}  // namespace

void XEnvironmentSetting::Describe(engine::TypeBuilder<XEnvironmentSetting>& type) {
    using E = XEnvironmentSetting;
    type.Property<[] { return kShadersName; }>("shadersName")
        .Property<&E::GetShaders>("shaders")
        .StoredField<&E::pointTarget>("pointTarget")
        .StoredField<&E::hfogStart>("hfogStart")
        .StoredField<&E::hfogEnd>("hfogEnd")
        .StoredField<&E::hfogColor>("hfogColor")
        .StoredField<&E::envColor>("envColor")
        .StoredField<&E::weatherType>("weatherType")
        .Property<&E::GetLastWeatherType>("m_LastWeatherType")
        .StoredField<&E::weatherFadeSpeed>("weatherFadeSpeed")
        .StoredField<&E::weatherFadeValue>("weatherFadeValue")
        .StoredField<&E::materialQuality>("materialQuality")
        .Property<&E::GetLastMaterialQuality>("m_LastmaterialQuality")
        .StoredField<&E::pointLightPos>("pointLightPos")
        .StoredField<&E::pointLightColor>("pointLightColor");
}

void XEnvironmentSetting::OnStart() {
    // A filled list is kept for later instances; if no shader was found, the next instance to
    // start looks again.
    if (!s_Shaders.empty()) return;
    for (const char* name : kShadersName) {
        if (auto shader = XShader::GetShader(name)) s_Shaders.push_back(std::move(shader));
    }
}

void XEnvironmentSetting::OnFrame() {
    Apply(engine::Time::Delta());
}

void XEnvironmentSetting::Apply(float deltaTime) {
    const EnvironmentIds& ids = Ids();
    if (pointTarget) {
        const engine::Vector3 at = pointTarget->GetPosition();
        pointLightPos = {at.x, at.y, at.z, pointLightPos.w};
    }
    // A start above the end is pulled down to it, so 5 and 2 become 2 and 2. The field itself
    // changes, so raising the end later does not bring the old start back.
    hfogStart = std::min(hfogStart, hfogEnd);
    hfogEnd = std::max(hfogStart, hfogEnd);
    SetFloat(ids.fogStart, hfogStart);
    SetFloat(ids.fogEnd, hfogEnd);
    SetColor(ids.fogColor, hfogColor);
    SetColor(ids.envColor, envColor);
    engine::Shader::Globals().Set(ids.pointLightPos, pointLightPos);
    SetColor(ids.pointLightColor, pointLightColor);
    FadeWeather(deltaTime);
    // The remembered quality begins at HIGH, so an instance left at HIGH never touches the
    // shaders' detail.
    if (materialQuality != m_LastMaterialQuality) {
        for (const auto& shader : s_Shaders) {
            if (shader) shader->SetMaximumDetail(DetailOf(materialQuality));
        }
        m_LastMaterialQuality = materialQuality;
    }
    // Written after the fade step, so that the shaders get this frame's value along with any
    // keyword switched in it.
    SetFloat(ids.weatherFade, weatherFadeValue);
}

void XEnvironmentSetting::FadeWeather(float deltaTime) {
    if (weatherType != m_LastWeatherType) {
        if (weatherFadeSpeed > 0)
            weatherFadeValue -= deltaTime * weatherFadeSpeed * kFadeOutSpeedup;
        // With speed 0 nothing fades: the weather switches at once and the fade value stays as it
        // was set.
        if (weatherFadeValue <= 0 || weatherFadeSpeed == 0) {
            m_LastWeatherType = weatherType;
            SwitchWeatherKeywords();
        }
    } else if (weatherType != Weather::NONE && weatherFadeSpeed > 0) {
        weatherFadeValue += deltaTime * weatherFadeSpeed;
    }
    weatherFadeValue = std::clamp(weatherFadeValue, 0.0f, 1.0f);
}

void XEnvironmentSetting::SwitchWeatherKeywords() const {
    engine::PropertyBlock& globals = engine::Shader::Globals();
    // Both keywords are set from the weather on show, so it must be updated before this call. At
    // most one ends up on, and NONE turns both off.
    globals.SetKeyword(Ids().snow, m_LastWeatherType == Weather::SNOW);
    globals.SetKeyword(Ids().wetness, m_LastWeatherType == Weather::WATER);
}

void XEnvironmentSetting::OnDisable() {
    // The `hfogColor` field keeps its alpha, so the first frame after enabling brings the fog
    // back.
    SetColor(Ids().fogColor, {hfogColor.r, hfogColor.g, hfogColor.b, 0});
    SetColor(Ids().envColor, engine::Color::White());
}

}  // namespace xgame
