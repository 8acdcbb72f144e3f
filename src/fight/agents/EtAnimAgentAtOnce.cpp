/*
 * Wraps the animation loader in a scene component that forwards its calls and drives it from the
 * component's own frame and destruction events. InitAnimator comes first, then LoadController or
 * InsteadController, and only then PreLoadAnims, since each step uses what the one before it set
 * up. The private Loader changes what a reset does.
 */
#include "fight/agents/EtAnimAgentAtOnce.h"

#include "engine/animation/Animator.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "fight/agents/EtAnimAgentLoader.h"
#include "scene/avatar/AnimationClipOverrides.h"

namespace xgame::fight {

/// The loader whose reset keeps the working pairs, emptied.
class EtAnimAgentAtOnce::Loader : public EtAnimAgentLoader {
public:
    // The base reset lets go of the pairs, after which PreLoadAnims would do nothing until a
    // controller is installed again. Keeping the emptied object lets new batches start straight
    // after a reset. Clean() in the base calls this override too.
    void Reset() override {
        m_TotalLoader.Clear();
        if (m_ClipOverrides) m_ClipOverrides->Clear();
    }
};

void EtAnimAgentAtOnce::Describe(engine::TypeBuilder<EtAnimAgentAtOnce>& type) {
    using A = EtAnimAgentAtOnce;
    type.Property<&A::GetAnimator>("animator")
        .Method<&A::InitAnimator>("InitAnimator(node)")
        .Method<&A::LoadController>("LoadController(path, complete)")
        .Method<&A::InsteadController>("InsteadController(controller, name)")
        .Method<&A::PreLoadAnims>("PreLoadAnims(paths, completefun)")
        .Method<&A::Reset>("Reset")
        .Method<&A::Clean>("Clean");
}

// The loader must be owned by a shared_ptr, because its pending loads refer back to it through
// weak pointers.
EtAnimAgentAtOnce::EtAnimAgentAtOnce() : m_Loader(std::make_shared<Loader>()) {}

EtAnimAgentAtOnce::~EtAnimAgentAtOnce() = default;

const engine::Ref<engine::Animator>& EtAnimAgentAtOnce::GetAnimator() const {
    return m_Loader->GetAnimator();
}

void EtAnimAgentAtOnce::InitAnimator(engine::SceneNode& node) {
    m_Loader->InitAnimator(node);
    // Relies on the line above, which sets the animator; before that GetAnimator() is null.
    m_Loader->GetAnimator()->SetCullingMode(engine::AnimatorCullingMode::AlwaysAnimate);
}

void EtAnimAgentAtOnce::LoadController(const std::string& path, XGame::ActionX<> complete) {
    m_Loader->SetControllerAsync(path, std::move(complete), nullptr);
}

void EtAnimAgentAtOnce::InsteadController(
    const engine::Ref<engine::RuntimeAnimatorController>& controller, const std::string& name) {
    m_Loader->InsteadController(controller, name);
}

// Before a controller has been installed there are no pairs to fill, and the call returns without
// running `completefun`.
void EtAnimAgentAtOnce::PreLoadAnims(const std::string& paths, XGame::ActionX<> completefun) {
    m_Loader->PreLoadAnims("", paths, std::move(completefun));
}

void EtAnimAgentAtOnce::Reset() {
    m_Loader->Reset();
}

// Forgets the animator too, so InitAnimator must be called again before another controller can be
// loaded.
void EtAnimAgentAtOnce::Clean() {
    m_Loader->Clean();
}

void EtAnimAgentAtOnce::OnFrame() {
    m_Loader->Update();
}

// Drops the pending loads and hands back the clips and the controller, which nothing would release
// once the component is gone.
void EtAnimAgentAtOnce::OnDestroy() {
    m_Loader->Clean();
}

}  // namespace xgame::fight
