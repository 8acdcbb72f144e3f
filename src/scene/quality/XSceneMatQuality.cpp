/*
 * Turns the quality level into upper limits on shader detail and adds a WaterQuality to each water
 * below its node. OnStart handles the waters, subscribes to level changes and applies the current
 * level. Each level passes through SetManagerQuality to SetMaterialQuality, which calls
 * ApplyShaderDetail only when the value differs. The limits are set on the shaders themselves, not
 * on single materials.
 */
#include "scene/quality/XSceneMatQuality.h"

#include <array>
#include <vector>

#include "assets/XShader.h"
#include "engine/render/Shader.h"
#include "engine/render/Water.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "scene/quality/WaterQuality.h"
#include "scene/quality/XEnvironmentSetting.h"

namespace xgame {
namespace {

using Level = QualityManager::QualityLevel;
using Quality = XSceneMatQuality::MaterialQuality;

/// The physically based scene shaders, which have three levels of detail.
constexpr std::array kFullShaders = {"X_Shader/B_Scene/Building-Full-PBR",
                                     "X_Shader/B_Scene/Terrain-Full-PBR",
                                     "X_Shader/B_Scene/t4m_terrain01"};

constexpr int kHighDetail = 300;
constexpr int kMiddleDetail = 200;
constexpr int kLowDetail = 100;

void SetDetail(std::string_view name, int detail) {
    // A shader that cannot be found is skipped, and the others still get their limit.
    if (const auto shader = XShader::GetShader(name)) shader->SetMaximumDetail(detail);
}

}  // namespace

void XSceneMatQuality::Describe(engine::TypeBuilder<XSceneMatQuality>& type) {
    using Q = XSceneMatQuality;
    type.Property<&Q::GetMaterialQuality, &Q::SetMaterialQuality>("materialQuality")
        .Method<&Q::SetManagerQuality>("SetManagerQuality(level)");
}

void XSceneMatQuality::SetMaterialQuality(MaterialQuality quality) {
    // The value starts as None, which no level maps to, so the first level applied at start gets
    // past this check.
    if (quality == m_MaterialQuality) return;
    m_MaterialQuality = quality;
    ApplyShaderDetail();
}

void XSceneMatQuality::SetManagerQuality(Level level) {
    switch (QualityManager::GetCustomQuality(s_GlobalSceneMatQuality, level)) {
        case Level::High:
        case Level::Shigh: SetMaterialQuality(Quality::Hih); break;
        case Level::SLow:
        case Level::Low: SetMaterialQuality(Quality::Low); break;
        default: SetMaterialQuality(Quality::Mid); break;
    }
}

void XSceneMatQuality::ApplyShaderDetail() const {
    const bool high = m_MaterialQuality == Quality::Hih;
    const bool middle = m_MaterialQuality == Quality::Mid;
    // The full shaders get 300 for Hih, 200 for Mid and 100 for Low or None.
    const int full = high ? kHighDetail : middle ? kMiddleDetail : kLowDetail;
    for (const char* name : kFullShaders) SetDetail(name, full);
    // The environment shaders drop one step later: 300 for both Hih and Mid, 200 below that.
    const int lit = high || middle ? kHighDetail : kMiddleDetail;
    for (const char* name : XEnvironmentSetting::kShadersName) SetDetail(name, lit);
}

void XSceneMatQuality::AddWaterQuality() {
    // The nodes are gathered by handle first, so that adding components does not disturb the walk
    // over the children.
    std::vector<engine::Ref<engine::SceneNode>> waters;
    for (engine::Water* water : GetNode().GetComponentsInChildren<engine::Water>())
        waters.emplace_back(&water->GetNode());
    for (const auto& node : waters) {
        if (node) node->GetOrAddComponent<WaterQuality>();
    }
}

void XSceneMatQuality::OnStart() {
    AddWaterQuality();
    QualityManager::s_OnChange.Add(this,
                                   [this](Level, Level current) { SetManagerQuality(current); });
    SetManagerQuality(QualityManager::GetCurrentLevel());
}

void XSceneMatQuality::OnDestroy() {
    // The callback captures this object, so it must not outlive it.
    QualityManager::s_OnChange.RemoveAll(this);
}

}  // namespace xgame
