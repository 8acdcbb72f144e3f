#pragma once

#include "fight/effects/EffectQuality.h"

namespace xgame::fight {

/// A buff's effect, always from the effects' pool, shown by `Live` and parked under the fight's
/// "DeadBff" root when dead.
class BaseBuff : public EffectQuality {
public:
    using EffectQuality::EffectQuality;

    static void Describe(engine::TypeBuilder<BaseBuff>& type);

    void InitByLua(int belType) { SetBelongType(belType); }
    /// Applies the current quality and shows the effect.
    void Live(bool lanuchUpdate) override;
    void Dead() override;
    std::string GetPoolName(int bType) const override;
};

}  // namespace xgame::fight
