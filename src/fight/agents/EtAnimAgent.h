#pragma once

#include <optional>
#include <string>

#include "fight/agents/EntityAgent.h"
#include "fight/agents/EtAnimAgentLoader.h"

namespace xgame::fight {

/// The entity's animation agent: the loader plus the swapping of single clips that scripts do
/// as the game goes on. The entity makes it once its body has a skeleton, and polls it.
class EtAnimAgent : public EtAnimAgentLoader, public EntityAgent {
public:
    using Name = std::optional<std::string>;

    static void Describe(engine::TypeBuilder<EtAnimAgent>& type);

    /// Playback speed of the animator, when there is one.
    void SetSpeed(float speed);
    bool HasController() const { return GetOverrideController() != nullptr; }
    /// Installs an already loaded controller under its own name.
    void LuaSetController(const Controller& controller);
    /// Plays `clip` in place of the base clip `name`, when the controller has one of that name.
    void LuaSetAnimation(const Clip& clip, const Name& name);
    /// Whether the clip under `path` still has to be loaded.
    bool NeedLoadAnim(const std::string& path);
    /// Plays the clip at `path` in place of the base clip `name`. 0: unusable, or the controller
    /// has no such clip (`loadFailed`); 1: it already plays; 2: taken from a cache at once;
    /// 3: loading, with `loadFinish` or `loadFailed` to come, the base clip playing meanwhile.
    int AssembleAnimation(const Name& path, const Name& name, XGame::ActionX<> loadFinish,
                          XGame::ActionX<> loadFailed);

    /// Polls on every fifth frame only.
    void Step(const FrameTime& frame) override {
        if (frame.frame % kLoadPollFrames == 0) Update();
    }
    void OnEntityReset() override { Reset(); }
    void OnEntityRelease() override { Clean(); }
};

}  // namespace xgame::fight
