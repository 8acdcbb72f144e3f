#pragma once

#include "fight/effects/EffectLoader.h"

namespace xgame {
class XEffectVisible;
}

namespace xgame::XGame::Fight {
class ETQualityAgent;
}

namespace xgame::fight {

/// An effect loader that fits its instance to the quality level, by whose effect it is.
class EffectQuality : public EffectLoader {
public:
    using EffectLoader::EffectLoader;

    static void Describe(engine::TypeBuilder<EffectQuality>& type);

    /// The level at which an effect of that belong type shows at quality level `curQuleve`:
    /// others' effects (1) at the lowest, those of type 2 one lower up to Middle.
    static int GetShowLevel(int beType, int curQuleve);

    /// Applies the current quality level again.
    virtual void FreshQuality();
    /// Changes whose effect this is, for the next placement; nothing is applied again.
    void SetBelongType(int value);

    void Dispose() override;
    void OnLoadDone(engine::SceneNode& instance) override;

protected:
    engine::Ref<XGame::Fight::ETQualityAgent> m_QualityAgent;
    engine::Ref<XEffectVisible> m_VisibleAgent;

private:
    int ShowLevel() const;
};

}  // namespace xgame::fight
