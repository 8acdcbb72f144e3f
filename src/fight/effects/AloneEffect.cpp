/*
 * Puts off the script's callback through the frame utility once an effect is placed, and remembers
 * the number of that call, so that a reset before it runs can still cancel it.
 */
#include "fight/effects/AloneEffect.h"

#include "core/fight/FightCallUtil.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"

namespace xgame::fight {

using XGame::Fight::Util::FightFrameUtil;

void AloneEffect::Describe(engine::TypeBuilder<AloneEffect>& type) {
    type.Property<&AloneEffect::transform>("transfrom")
        .Field<&AloneEffect::inPool>("inPool")
        .Field<&AloneEffect::disposeTime>("disposeTime")
        .Field<&AloneEffect::loadFunLua>("loadFunLua")
        .Field<&AloneEffect::id>("id");
}

void AloneEffect::OnLoadDone(engine::SceneNode& instance) {
    EffectQuality::OnLoadDone(instance);
    const auto self = engine::Share(*this);
    // The lambda is built before its call has a number, so it reads the number from this shared
    // slot.
    const auto call = std::make_shared<int>(0);
    *call = m_FrameNum = FightFrameUtil::Instance().NextFrameCall([self, call](float, float) {
        // A later placement may have stored a newer number, which has to stay for `Reset` to
        // cancel.
        if (self->m_FrameNum == *call) self->m_FrameNum = 0;
        // Held through the call: the script may reset or reuse the effect from inside it.
        const XGame::ActionX<> placed = self->loadFunLua;
        placed();
    });
}

void AloneEffect::Reset() {
    if (m_FrameNum != 0) FightFrameUtil::Instance().Remove(std::exchange(m_FrameNum, 0));
    loadFunLua = nullptr;
}

}  // namespace xgame::fight
