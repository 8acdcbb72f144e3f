#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/fight/ActionX.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/SharedObject.h"
#include "fight/assets/LoadWaits.h"

namespace engine {
class Animator;
class SceneNode;
}  // namespace engine

namespace xgame {
class AnimationClipOverrides;
}

namespace xgame::fight {
class AnimationPack;
}

namespace xgame::fight {

/// Runs an entity skeleton's animator through an override controller of its own: scripts choose
/// the base controller and which clips replace its placeholder clips, loaded one by one or from a
/// pack. Loads are polled from `Update`, so their completions run there.
///
/// A cleaned loader does nothing until it is given an animator and a controller again.
class EtAnimAgentLoader : public engine::SharedObject {
public:
    using Clip = engine::Ref<engine::AnimationClip>;
    using Controller = engine::Ref<engine::RuntimeAnimatorController>;

    static void Describe(engine::TypeBuilder<EtAnimAgentLoader>& type);

    EtAnimAgentLoader();
    ~EtAnimAgentLoader() override;

    /// Takes the node's animator, adding one when it has none.
    virtual void InitAnimator(engine::SceneNode& node);
    /// Without an animator or an override controller.
    bool CanNotUse() const;
    virtual void Update();
    /// Installs the controller at `path`, from the asset cache or loaded; a controller of the same
    /// name that already runs is kept as it is.
    void SetControllerAsync(const std::string& path, XGame::ActionX<> completefun,
                            XGame::ActionX<> failedfun);
    /// Runs `controller` under the agent's override controller, named `name`, and takes its clip
    /// pairs as the working list. The previous base controller is kept.
    void InsteadController(const Controller& controller, const std::string& name);
    /// Replaces the clips named in `paths` ("clip path;base clip name" entries joined by "+"),
    /// from `packName` when it names a pack of at least two clips, else one clip at a time. Only
    /// the first batch after a controller is installed takes effect: it uses up the working list.
    void PreLoadAnims(const std::string& packName, const std::string& paths,
                      XGame::ActionX<> completefun);
    /// Drops the pending loads, whose completions never run, and the working list.
    virtual void Reset();
    /// Releases the clips, the pack and the controllers, and lets the animator go.
    virtual void Clean();

    const engine::Ref<engine::Animator>& GetAnimator() const { return m_Animator; }
    const std::shared_ptr<AnimationClipOverrides>& GetClipOverrides() const {
        return m_ClipOverrides;
    }
    const engine::Ref<engine::AnimatorOverrideController>& GetOverrideController() const {
        return m_OverrideController;
    }
    const engine::Ref<AnimationPack>& GetAnimPrepack() const { return m_AnimPrepack; }

protected:
    /// The clip under `path` in this agent's cache, else in the asset cache, which then counts
    /// one more reference; null when neither holds it.
    Clip GetAnimClip(const std::string& path);
    std::weak_ptr<EtAnimAgentLoader> Weak() { return engine::Share(*this); }

    LoadWaits m_TotalLoader;
    engine::OrderedMap<std::string, Clip> m_AnimCache;
    std::shared_ptr<AnimationClipOverrides> m_ClipOverrides;

private:
    struct Entry {
        std::string path;
        std::string name;
    };
    using Entries = std::deque<Entry>;

    static Entries ParsePaths(const std::string& paths);
    void UsePack(const engine::Ref<AnimationPack>& pack, Entries entries,
                 const XGame::ActionX<>& completefun);
    void LoadNext(Entries entries, XGame::ActionX<> completefun);
    void ApplyOverrides(const XGame::ActionX<>& completefun);

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::AnimatorOverrideController> m_OverrideController;
    engine::Ref<AnimationPack> m_AnimPrepack;
};

}  // namespace xgame::fight
