#pragma once

#include <memory>
#include <utility>

#include "fight/agents/EntityAgent.h"

namespace xgame::fight {

/// Holds one of the looks of the entity's body (back light, reflective flash, death dissolve,
/// ghost eyes) in the entity's table of agents. The looks belong to the scene and know nothing of
/// entities: this steps those that move, and resets or releases each in its own terms.
template <class Look>
class LookLink final : public EntityAgent {
public:
    explicit LookLink(std::shared_ptr<Look> look) : m_Look(std::move(look)) {}

    const std::shared_ptr<Look>& Get() const { return m_Look; }

    void Step(const FrameTime& frame) override {
        if constexpr (requires(Look& look) { look.Update(frame.deltaTime, frame.time); }) {
            m_Look->Update(frame.deltaTime, frame.time);
        }
    }
    void OnEntityReset() override {
        if constexpr (requires(Look& look) { look.Reset(); }) {
            m_Look->Reset();
        } else {
            m_Look->Restore();
        }
    }
    void OnEntityRelease() override {
        if constexpr (requires(Look& look) { look.Clean(); }) {
            m_Look->Clean();
        } else {
            m_Look->Restore();
        }
    }

private:
    std::shared_ptr<Look> m_Look;
};

}  // namespace xgame::fight
