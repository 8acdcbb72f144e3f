#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/fight/FightDelayCall.h"
#include "engine/world/Time.h"
#include "fight/frame/FightContext.h"

namespace xgame::fight {

/// Idle effect script objects, oldest first, each disposed once it has waited 40 seconds of
/// engine time. The check runs every second on the fight clock while anything is parked.
template <class T>
class ScriptPool {
public:
    static constexpr float kLifetime = 40;

    ScriptPool() = default;
    ScriptPool(const ScriptPool&) = delete;
    ScriptPool& operator=(const ScriptPool&) = delete;

    /// The oldest parked object, which keeps its last effect, or a new one in that fight.
    std::shared_ptr<T> Pop(const FightContextPtr& fight) {
        std::shared_ptr<T> effect;
        if (m_Loops.empty()) {
            effect = std::make_shared<T>(fight);
        } else {
            effect = m_Loops.front();
            m_Loops.erase(m_Loops.begin());
        }
        effect->inPool = false;
        return effect;
    }

    /// Parks it dead and reset; nothing for null or one already parked.
    void Push(const std::shared_ptr<T>& effect) {
        if (!effect || effect->inPool) return;
        effect->disposeTime = static_cast<float>(engine::Time::Now()) + kLifetime;
        effect->Dead();
        effect->Reset();
        m_Loops.push_back(effect);
        effect->inPool = true;
        if (m_CheckId == 0)
            m_CheckId =
                XGame::Fight::Util::FightDelayCall::DelayCall([this] { CheckDispose(); }, 1, 0);
    }

    /// Disposes every parked object.
    void Dispose() {
        for (const auto& effect : std::exchange(m_Loops, {})) effect->Dispose();
        XGame::Fight::Util::FightDelayCall::Delete(std::exchange(m_CheckId, 0));
    }

    const std::vector<std::shared_ptr<T>>& GetLoops() const { return m_Loops; }

private:
    void CheckDispose() {
        const auto now = static_cast<float>(engine::Time::Now());
        std::vector<std::shared_ptr<T>> expired;
        std::erase_if(m_Loops, [&](const std::shared_ptr<T>& effect) {
            if (effect->disposeTime >= now) return false;
            expired.push_back(effect);
            return true;
        });
        for (const auto& effect : expired) effect->Dispose();
        if (m_Loops.empty())
            XGame::Fight::Util::FightDelayCall::Delete(std::exchange(m_CheckId, 0));
    }

    std::vector<std::shared_ptr<T>> m_Loops;
    int m_CheckId = 0;
};

}  // namespace xgame::fight
