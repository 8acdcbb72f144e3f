#pragma once

#include <memory>
#include <string>

#include "core/fight/ActionX.h"
#include "engine/animation/AnimatorController.h"
#include "engine/world/Component.h"

namespace engine {
class Animator;
}

namespace xgame::fight {

class EtAnimAgentLoader;

/// The animation loader as a component, for templates that carry their own animated model: it
/// polls its loads every frame, loads batches one clip at a time, and cleans up when destroyed.
class EtAnimAgentAtOnce : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EtAnimAgentAtOnce>& type);

    EtAnimAgentAtOnce();
    ~EtAnimAgentAtOnce() override;

    const engine::Ref<engine::Animator>& GetAnimator() const;
    /// Takes the node's animator, adding one, and keeps it animating off screen too.
    void InitAnimator(engine::SceneNode& node);
    /// Installs the controller at `path`; a failed load calls nothing.
    void LoadController(const std::string& path, XGame::ActionX<> complete);
    void InsteadController(const engine::Ref<engine::RuntimeAnimatorController>& controller,
                           const std::string& name);
    /// Replaces the clips named in `paths`, one at a time.
    void PreLoadAnims(const std::string& paths, XGame::ActionX<> completefun);
    /// Drops the pending loads and empties the working pairs, which it keeps.
    void Reset();
    void Clean();

private:
    class Loader;

    void OnFrame() override;
    void OnDestroy() override;

    std::shared_ptr<Loader> m_Loader;
};

}  // namespace xgame::fight
