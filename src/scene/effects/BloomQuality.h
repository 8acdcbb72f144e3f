#pragma once

#include "core/quality/QualityManager.h"
#include "engine/render/BloomPlus.h"
#include "engine/world/Component.h"
#include "scene/effects/Bloom.h"
#include "scene/effects/BloomParameter.h"

namespace xgame {

/// Switches its camera's bloom with the quality level. A camera without one gets the fast bloom
/// on the oldest graphics interface and the high-quality bloom elsewhere. A UI camera blooms only
/// above Middle; another keeps whatever its effect was set to, unless bloom is turned off.
class BloomQuality : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BloomQuality>& type);

    bool GetBloomActive() const { return m_BloomActive; }
    void SetBloomActive(bool active);
    const BloomParameter& GetBloomParameter() const { return m_BloomParameter; }
    /// Handed on to a high-quality bloom; the fast bloom keeps its own settings.
    void SetBloomParameter(const BloomParameter& parameter);
    XImageEffects::Bloom* GetBloom() const { return m_Bloom.Get(); }
    engine::BloomPlus* GetBloomPlus() const { return m_BloomPlus.Get(); }

    bool isUI = false;
    float bloomThreshold = 1;  ///< For a fast bloom made here.

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void ApplyQuality();
    void CopyParameter();

    engine::Ref<XImageEffects::Bloom> m_Bloom;
    engine::Ref<engine::BloomPlus> m_BloomPlus;
    bool m_BloomActive = true;
    BloomParameter m_BloomParameter;
};

}  // namespace xgame
