#pragma once

#include <memory>
#include <tuple>

#include "fight/agents/EntityAgent.h"

namespace xgame::fight {

/// An entity's agents, one slot of each kind, in the order of the kinds given: the order in which
/// they are stepped, reset and released. `Owner` makes each kind through a factory that the
/// table of kinds gives beside it.
///
/// An agent is held through its own call: a script called from it may drop it, or another.
template <class Owner, class... Agents>
class AgentTable {
public:
    /// How each kind is made for its owner; null while the owner cannot have one yet.
    using Factories = std::tuple<std::shared_ptr<Agents> (*)(Owner&)...>;

    template <class A>
    const std::shared_ptr<A>& Find() const {
        return std::get<std::shared_ptr<A>>(m_Agents);
    }
    template <class A>
    std::shared_ptr<A>& Slot() {
        return std::get<std::shared_ptr<A>>(m_Agents);
    }
    /// The agent of that kind, made by its factory when it is missing.
    template <class A>
    const std::shared_ptr<A>& Get(Owner& owner, const Factories& factories) {
        std::shared_ptr<A>& slot = Slot<A>();
        if (!slot) slot = std::get<std::shared_ptr<A> (*)(Owner&)>(factories)(owner);
        return slot;
    }

    /// Steps every agent; the owner steps a kind itself where it has `StepAgent` for it.
    void Step(Owner& owner, const FrameTime& frame) const {
        (StepOne(owner, Find<Agents>(), frame), ...);
    }
    void Reset() const {
        (Call(Find<Agents>(), [](EntityAgent& agent) { agent.OnEntityReset(); }), ...);
    }
    /// Releases every agent, and drops those that do not outlive it.
    void Release() {
        (Call(Find<Agents>(), [](EntityAgent& agent) { agent.OnEntityRelease(); }), ...);
        (DropUnlessKept<Agents>(), ...);
    }

private:
    template <class A>
    static void StepOne(Owner& owner, std::shared_ptr<A> agent, const FrameTime& frame) {
        if (!agent) return;
        if constexpr (requires { owner.StepAgent(*agent, frame); }) {
            owner.StepAgent(*agent, frame);
        } else {
            static_cast<EntityAgent&>(*agent).Step(frame);
        }
    }
    template <class A>
    void DropUnlessKept() {
        std::shared_ptr<A>& slot = Slot<A>();
        if (slot && !static_cast<const EntityAgent&>(*slot).OutlivesRelease()) slot = nullptr;
    }
    template <class A, class F>
    static void Call(std::shared_ptr<A> agent, F&& call) {
        if (agent) call(static_cast<EntityAgent&>(*agent));
    }

    std::tuple<std::shared_ptr<Agents>...> m_Agents;
};

}  // namespace xgame::fight
