#pragma once

namespace xgame::fight {

/// The avatar and animation agents poll their loads on every fifth frame only, so that their
/// completions and the scripts' callbacks come on such frames.
inline constexpr int kLoadPollFrames = 5;

/// One frame of the fight as an entity's agents see it: the fight clock's frame time and time,
/// and the engine's frame count.
struct FrameTime {
    float deltaTime = 0;
    float time = 0;
    int frame = 0;
};

/// What an entity asks of each of its agents. The entity steps them in the order of its table of
/// agents (`EntityAgents.h`), and resets and releases them in that order too. Scripts never see
/// this interface: they call each agent's own members.
class EntityAgent {
public:
    virtual ~EntityAgent() = default;

    /// The agent's work in the entity's frame.
    virtual void Step(const FrameTime& /*frame*/) {}
    /// The entity is reset between two lives: state and the scripts' callbacks go, bindings stay.
    virtual void OnEntityReset() = 0;
    /// The entity is disposed of: the agent lets go of it.
    virtual void OnEntityRelease() = 0;
    /// Whether the entity keeps the agent, emptied, after a release; scripts read these again.
    virtual bool OutlivesRelease() const { return false; }

protected:
    EntityAgent() = default;
    EntityAgent(const EntityAgent&) = default;
    EntityAgent& operator=(const EntityAgent&) = default;
};

}  // namespace xgame::fight
