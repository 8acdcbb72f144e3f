/*
 * Finds or creates the camera's bloom on waking, then reconsiders whether it is enabled when the
 * quality level or the active flag changes. Both kinds of bloom are switched through their common
 * base, and either reference may be null. Parameters set at runtime are stored here and copied
 * into the high-quality bloom if there is one.
 */
#include "scene/effects/BloomQuality.h"

#include "engine/device/Device.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "scene/effects/EffectSetup.h"

namespace xgame {

using Level = QualityManager::QualityLevel;

void BloomQuality::Describe(engine::TypeBuilder<BloomQuality>& type) {
    type.StoredField<&BloomQuality::isUI>("isUI")
        .StoredField<&BloomQuality::bloomThreshold>("bloomThreshold")
        .StoredProperty<&BloomQuality::m_BloomActive, &BloomQuality::GetBloomActive,
                        &BloomQuality::SetBloomActive>("bloomActive")
        .StoredProperty<&BloomQuality::m_BloomParameter, &BloomQuality::GetBloomParameter,
                        &BloomQuality::SetBloomParameter>("bloomParameter")
        .Property<&BloomQuality::GetBloom>("bloom")
        .Property<&BloomQuality::GetBloomPlus>("bloomPlus");
}

void BloomQuality::OnWake() {
    engine::SceneNode& node = GetNode();
    m_Bloom = node.GetComponent<XImageEffects::Bloom>();
    m_BloomPlus = node.GetComponent<engine::BloomPlus>();
    // Only a bloom created here takes the stored threshold or parameters; one already on the node
    // keeps its own settings at this point.
    if (!m_Bloom && !m_BloomPlus) {
        if (engine::Device::Get().graphicsDeviceType == engine::GraphicsDeviceType::OpenGLES2) {
            m_Bloom = &EffectSetup::CreateBloom(node);
            m_Bloom->threshold = bloomThreshold;
        } else {
            m_BloomPlus = &EffectSetup::CreateBloomPlus(node);
            CopyParameter();
        }
    }
    // The levels passed in are ignored because ApplyQuality asks the manager for the current one.
    // The handler captures this, so OnDestroy has to remove it.
    QualityManager::s_OnChange.Add(this, [this](Level, Level) { ApplyQuality(); });
    ApplyQuality();
}

void BloomQuality::OnDestroy() {
    QualityManager::s_OnChange.RemoveAll(this);
}

void BloomQuality::SetBloomActive(bool active) {
    m_BloomActive = active;
    ApplyQuality();
}

void BloomQuality::SetBloomParameter(const BloomParameter& parameter) {
    m_BloomParameter = parameter;
    CopyParameter();
}

void BloomQuality::CopyParameter() {
    // Without one, the values just stay in m_BloomParameter; OnWake copies them if it creates one
    // later.
    if (!m_BloomPlus) return;
    m_BloomPlus->bloomThreshold = m_BloomParameter.bloomThreshold;
    m_BloomPlus->bloomIntensity = m_BloomParameter.bloomIntensity;
    m_BloomPlus->bloomBlurIterations = m_BloomParameter.bloomBlurIterations;
    m_BloomPlus->sepBlurSpread = m_BloomParameter.sepBlurSpread;
}

void BloomQuality::ApplyQuality() {
    const bool isRich = QualityManager::GetCurrentLevel() > Level::Middle;
    for (engine::ImageEffect* effect : {static_cast<engine::ImageEffect*>(m_Bloom.Get()),
                                        static_cast<engine::ImageEffect*>(m_BloomPlus.Get())}) {
        if (!effect) continue;
        // Turning bloom off wins over the quality level. For a camera that is not for UI, neither
        // branch runs while bloom is active, so its effect's state is left untouched.
        if (!m_BloomActive) {
            effect->SetEnabled(false);
        } else if (isUI) {
            effect->SetEnabled(isRich);
        }
    }
}

}  // namespace xgame
