/*
 * Swaps single clips of the installed override controller while the game runs, on top of the
 * loader's animator, controller, clip cache and load queue. A swap needs a controller first, from
 * LuaSetController or the loader. AssembleAnimation then tries the cheapest source first: the clip
 * already in place, then the caches, then a load whose callback finishes the swap on a later poll.
 */
#include "fight/agents/EtAnimAgent.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::fight {

void EtAnimAgent::Describe(engine::TypeBuilder<EtAnimAgent>& type) {
    using A = EtAnimAgent;
    type.Property<&A::GetAnimator>("animator")
        .Method<&A::SetSpeed>("SetSpeed(speed)")
        .Method<&A::HasController>("HasController")
        .Method<&A::LuaSetController>("LuaSetController(controller)")
        .Method<&A::LuaSetAnimation>("LuaSetAnimtion(clip, name)")
        .Method<&A::NeedLoadAnim>("NeedLodAnim(path)")
        .Method<&A::AssembleAnimation>("AssembleAnimation(path, name, loadFinish, loadFailed)");
}

void EtAnimAgent::SetSpeed(float speed) {
    if (const auto& animator = GetAnimator()) animator->SetSpeed(speed);
}

void EtAnimAgent::LuaSetController(const Controller& controller) {
    if (controller) InsteadController(controller, controller->GetName());
}

void EtAnimAgent::LuaSetAnimation(const Clip& clip, const Name& name) {
    // CanNotUse also covers a missing override controller, which makes the unchecked use of
    // `controller` below valid.
    if (!name || CanNotUse() || !clip) return;
    const auto& controller = GetOverrideController();
    if (controller->Get(*name)) controller->Set(*name, clip);
}

// Asking has a side effect: a clip found in the shared cache is also entered in this agent's own
// cache by GetAnimClip.
bool EtAnimAgent::NeedLoadAnim(const std::string& path) {
    return !GetAnimClip(path);
}

int EtAnimAgent::AssembleAnimation(const Name& path, const Name& name, XGame::ActionX<> loadFinish,
                                   XGame::ActionX<> loadFailed) {
    // This 0 calls neither callback, unlike the 0 below for a controller without the named clip,
    // which calls loadFailed first.
    if (CanNotUse() || !name || !path) return 0;
    const auto& controller = GetOverrideController();
    const Clip playing = controller->Get(*name);
    if (!playing) {
        loadFailed();
        engine::LogError("动画控制器无" + *name + "原始动画\n  attempt get " + *path);
        return 0;
    }
    // Compares the name of the clip now in place with the stem of the path, so this relies on
    // clips being named after their files.
    if (playing->GetName() == engine::StemOf(*path)) return 1;
    // Takes out the earlier replacement before looking for the new clip, so that it does not go on
    // playing during a load.
    controller->Set(*name, nullptr);
    if (const Clip clip = GetAnimClip(*path)) {
        controller->Set(*name, clip);
        return 2;
    }
    const auto weak = Weak();
    m_TotalLoader.Add(*path, engine::TypeOf<engine::AnimationClip>(), 0,
                      [weak, path = *path, name = *name, loadFinish,
                       loadFailed](const MapftLoadWait::Loader& loader) {
                          // The request holds the agent weakly, so a pending load does not keep it
                          // alive. If the agent is gone by then, the caller gets loadFailed. The
                          // cast only restores the type, since Weak() was taken from this very
                          // object.
                          const auto self = std::static_pointer_cast<EtAnimAgent>(weak.lock());
                          const Clip clip =
                              loader ? loader->GetRawObject<engine::AnimationClip>() : nullptr;
                          if (!self || !clip) return loadFailed();
                          // Cached under the full path, so a later request for it is answered with
                          // 2 instead of another load.
                          self->m_AnimCache[path] = clip;
                          // The controller is fetched again, because it may have been dropped
                          // since the request.
                          if (const auto& controller = self->GetOverrideController())
                              controller->Set(name, clip);
                          loadFinish();
                      });
    return 3;
}

}  // namespace xgame::fight
