#pragma once

#include "fight/entity/AgentTable.h"

namespace xgame::XGame::Scene {
class EtDeadDissolveAgent;
class EtDiffuseAgent;
class EtGhostEyeAgent;
class EtReflectiveAgent;
}  // namespace xgame::XGame::Scene

namespace xgame::fight {

class ETBoundAgent;
class EtAnimAgent;
class EtAutoJumpAgent;
class EtAvatarAnimAgent;
class EtEffectAgent;
class EtMoveAgent;
class EtTriggerAgent;
class FTMotionsAgent;
class GameEntity;
class TriggerLink;
template <class Look>
class LookLink;
using XGame::Scene::EtDeadDissolveAgent;
using XGame::Scene::EtDiffuseAgent;
using XGame::Scene::EtGhostEyeAgent;
using XGame::Scene::EtReflectiveAgent;

/// The kinds of agent that an entity may have, in the order of its frame step, its reset and its
/// release: the avatar and the animation (they poll on every fifth frame), visibility, movement,
/// looks, effects, triggers, hit motions and jumps. The death dissolve comes before the back light
/// so that a reset or release gives the body its own material back before restoring the back
/// light onto it. Each kind's factory is in `EntityAgents.cpp`, in the same order; a new kind is
/// one entry in each, and its own files.
using EntityAgents =
    AgentTable<GameEntity, EtAvatarAnimAgent, EtAnimAgent, ETBoundAgent, EtMoveAgent,
               LookLink<EtReflectiveAgent>, LookLink<EtDeadDissolveAgent>, EtEffectAgent,
               TriggerLink, FTMotionsAgent, EtAutoJumpAgent, LookLink<EtDiffuseAgent>,
               LookLink<EtGhostEyeAgent>>;

/// The factories of `EntityAgents`.
const EntityAgents::Factories& EntityAgentFactories();

}  // namespace xgame::fight
