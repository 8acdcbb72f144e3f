/*
 * Gives an animator an override controller and replaces its clips in batches. InsteadController,
 * reached directly or through SetControllerAsync, builds the controller and the working pairs.
 * PreLoadAnims fills those pairs from a pack or clip by clip, and ApplyOverrides puts them into
 * the controller together. Pending loads wait in one queue that Update polls, and their callbacks
 * hold the loader weakly, so they may run after it is gone. Reset ends a batch in progress, and
 * Clean also gives back the clips, the pack and the base controller.
 */
#include "fight/agents/EtAnimAgentLoader.h"

#include "assets/AssetCache.h"
#include "engine/animation/Animator.h"
#include "engine/base/Paths.h"
#include "engine/base/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "fight/agents/AnimationPack.h"
#include "scene/avatar/AnimationClipOverrides.h"

namespace xgame::fight {
namespace {

using AssetManagement::AssetCache;

/// Delay before released clips and controllers go, so that an entity made again soon finds them.
constexpr float kReleaseDelay = 30;

/// The pack key of a clip path: the text before its first ".".
std::string PackKey(const std::string& path) {
    // "hero/run.anim" gives "hero/run" and "run.v2.anim" gives "run". A path without a dot is its
    // own key, since substr then runs to the end.
    return path.substr(0, path.find('.'));
}

}  // namespace

void EtAnimAgentLoader::Describe(engine::TypeBuilder<EtAnimAgentLoader>& type) {
    using L = EtAnimAgentLoader;
    type.Method<&L::InitAnimator>("InitAnimator(node)")
        .Method<&L::CanNotUse>("CanNotUse")
        .Method<&L::Update>("Update")
        .Method<&L::SetControllerAsync>("SetControllerAsync(path, completefun, failedfun)")
        .Method<&L::InsteadController>("InsteadController(controller, name)")
        .Method<&L::PreLoadAnims>("PreLoadAnims(packName, paths, completefun)")
        .Method<&L::Reset>("Reset")
        .Method<&L::Clean>("Clean")
        .Property<&L::GetClipOverrides>("clipOverrides")
        .Property<&L::GetOverrideController>("overrideController")
        .Property<&L::GetAnimPrepack>("animPrepack");
}

EtAnimAgentLoader::EtAnimAgentLoader() = default;

EtAnimAgentLoader::~EtAnimAgentLoader() = default;

void EtAnimAgentLoader::InitAnimator(engine::SceneNode& node) {
    m_Animator = &node.GetOrAddComponent<engine::Animator>();
}

// The override controller exists only after InsteadController, so an animator alone is not enough
// for swapping clips.
bool EtAnimAgentLoader::CanNotUse() const {
    return !m_Animator || !m_OverrideController;
}

void EtAnimAgentLoader::Update() {
    m_TotalLoader.Poll();
}

// Tries the running controller, then the shared cache, then a load. In the first two cases, and
// without an animator, a callback runs before this returns, so callers must be ready for it by
// then.
void EtAnimAgentLoader::SetControllerAsync(const std::string& path, XGame::ActionX<> completefun,
                                           XGame::ActionX<> failedfun) {
    if (!m_Animator) return failedfun();
    const std::string name(engine::StemOf(path));
    // Works because InsteadController names the override controller after the one it wraps. Asking
    // twice for the same controller therefore keeps the clips already replaced.
    if (const auto& running = m_Animator->GetController(); running && running->GetName() == name)
        return completefun();
    if (const auto cached = AssetCache::GetRawObject<engine::RuntimeAnimatorController>(name)) {
        InsteadController(cached, name);
        return completefun();
    }
    const auto weak = Weak();
    m_TotalLoader.Add(path, engine::TypeOf<engine::RuntimeAnimatorController>(), 0,
                      [weak, name, completefun, failedfun](const MapftLoadWait::Loader& loader) {
                          const auto self = weak.lock();
                          const auto controller =
                              loader && loader->GetError().empty()
                                  ? loader->GetRawObject<engine::RuntimeAnimatorController>()
                                  : nullptr;
                          // A loader that is gone, a load error and an object of the wrong kind
                          // all end in the one failure callback.
                          if (!self || !controller) return failedfun();
                          self->InsteadController(controller, name);
                          completefun();
                      });
}

void EtAnimAgentLoader::InsteadController(const Controller& controller, const std::string& name) {
    // The override controller is made once and reused, so a change of controller swaps its base
    // and its name.
    if (!m_OverrideController)
        m_OverrideController = engine::MakeAsset<engine::AnimatorOverrideController>();
    m_OverrideController->SetName(name);
    m_OverrideController->SetBase(controller);
    if (m_Animator) m_Animator->SetController(m_OverrideController);
    // Made anew for each controller, because the number and names of the pairs come from the base
    // set above; pairs from the previous base would not fit.
    m_ClipOverrides =
        std::make_shared<AnimationClipOverrides>(m_OverrideController->GetOverridesCount());
    m_ClipOverrides->Fill(*m_OverrideController);
}

// Entries are separated by "+" and their pieces by ";". For example, "a;b+c;d;e+f" gives two
// entries, a with b and c with d: the extra piece e is ignored and f, having no second piece, is
// dropped.
EtAnimAgentLoader::Entries EtAnimAgentLoader::ParsePaths(const std::string& paths) {
    Entries entries;
    for (const std::string& entry : engine::Split(paths, '+')) {
        const auto pieces = engine::Split(entry, ';');
        if (pieces.size() >= 2) entries.push_back({pieces[0], pieces[1]});
    }
    return entries;
}

void EtAnimAgentLoader::PreLoadAnims(const std::string& packName, const std::string& paths,
                                     XGame::ActionX<> completefun) {
    // Without a controller there is nothing to fill, and `completefun` is not called. A text
    // without a usable entry, on the other hand, completes at once.
    if (!m_ClipOverrides) return;
    Entries entries = ParsePaths(paths);
    if (entries.empty()) return completefun();
    if (packName.empty()) return LoadNext(std::move(entries), std::move(completefun));

    // One pack is held at a time, and the old one goes without delay before the new one is
    // requested.
    ReleaseCached(m_AnimPrepack, 0);
    m_AnimPrepack = nullptr;
    const auto weak = Weak();
    m_TotalLoader.Add(packName, engine::TypeOf<AnimationPack>(), 0,
                      [weak, entries, completefun](const MapftLoadWait::Loader& loader) {
                          const auto self = weak.lock();
                          // The loader is gone, so neither callback nor fallback runs;
                          // SetControllerAsync, by contrast, reports this as a failure.
                          if (!self) return;
                          auto pack = loader && loader->GetError().empty()
                                          ? loader->GetRawObject<AnimationPack>()
                                          : nullptr;
                          // Kept even if it is skipped below, so that Clean or the next batch
                          // releases it.
                          self->m_AnimPrepack = pack;
                          // A pack of one clip is taken for a stray one, and skipped.
                          if (!pack || pack->Count() < 2)
                              return self->LoadNext(entries, completefun);
                          self->UsePack(pack, entries, completefun);
                      });
}

void EtAnimAgentLoader::UsePack(const engine::Ref<AnimationPack>& pack, Entries entries,
                                const XGame::ActionX<>& completefun) {
    // The pairs are tested again because they may have been dropped between the request and its
    // completion.
    if (!m_ClipOverrides) return;
    for (const Entry& entry : entries) {
        const std::string key = PackKey(entry.path);
        const Clip clip = pack->GetClip(key);
        // Set even when the pack has no such clip, so the pair then holds null. The cache below
        // takes real clips only.
        m_ClipOverrides->Set(entry.name, clip);
        if (clip) m_AnimCache[key] = clip;
    }
    ApplyOverrides(completefun);
}

// Loads the first entry and passes the rest to itself from the callback, so one clip of the batch
// is loading at a time. Three entries make three loads, and a fourth call with an empty list
// applies them all.
void EtAnimAgentLoader::LoadNext(Entries entries, XGame::ActionX<> completefun) {
    if (entries.empty()) return ApplyOverrides(completefun);
    Entry entry = std::move(entries.front());
    entries.pop_front();
    const auto weak = Weak();
    m_TotalLoader.Add(entry.path, engine::TypeOf<engine::AnimationClip>(), 0,
                      [weak, entry, entries, completefun](const MapftLoadWait::Loader& loader) {
                          const auto self = weak.lock();
                          if (!self) return;
                          const Clip clip =
                              loader ? loader->GetRawObject<engine::AnimationClip>() : nullptr;
                          if (clip && self->m_ClipOverrides) {
                              self->m_ClipOverrides->Set(entry.name, clip);
                              self->m_AnimCache[entry.path] = clip;
                          }
                          // Goes on after a failed clip too, so one bad path costs its own
                          // replacement and not the batch.
                          self->LoadNext(entries, completefun);
                      });
}

void EtAnimAgentLoader::ApplyOverrides(const XGame::ActionX<>& completefun) {
    if (!m_ClipOverrides) return;
    if (m_OverrideController) m_OverrideController->ApplyOverrides(m_ClipOverrides->GetPairs());
    // Emptied after the controller has taken the pairs and before the callback, so a script that
    // starts another batch from `completefun` does not find this one's clips.
    m_ClipOverrides->Clear();
    completefun();
}

// Looks in the loader's own cache, where an entry holding null counts as missing, then in the
// shared one. What the shared cache yields is noted here as well, which puts it among the clips
// that Clean releases. Null means that the clip has to be loaded.
EtAnimAgentLoader::Clip EtAnimAgentLoader::GetAnimClip(const std::string& path) {
    if (const auto found = m_AnimCache.find(path); found != m_AnimCache.end() && found->second)
        return found->second;
    Clip clip = AssetCache::GetRawObject<engine::AnimationClip>(path);
    if (clip) m_AnimCache[path] = clip;
    return clip;
}

void EtAnimAgentLoader::Reset() {
    // Pending loads go first, so that none of them fills pairs or calls a script for a life that
    // is over. The controller, the animator and the cached clips stay.
    m_TotalLoader.Clear();
    if (m_ClipOverrides) m_ClipOverrides->Clear();
    m_ClipOverrides = nullptr;
}

// Starts with Reset so that no load completes into a half-emptied loader. The pack is released at
// once, the clips and the base controller after 30 seconds.
void EtAnimAgentLoader::Clean() {
    Reset();
    ReleaseCached(m_AnimPrepack, 0);
    m_AnimPrepack = nullptr;
    for (const auto& [path, clip] : m_AnimCache) ReleaseCached(clip, kReleaseDelay);
    m_AnimCache.clear();
    if (m_OverrideController) {
        // The base is what came from the cache, while the override controller was made here, so
        // the base is the one released. It must be read before the next line clears it.
        ReleaseCached(m_OverrideController->GetBase(), kReleaseDelay);
        m_OverrideController->SetBase(nullptr);
    }
    m_OverrideController = nullptr;
    // Detached while the animator is still known, so that it does not keep running a controller
    // whose base is gone.
    if (m_Animator) m_Animator->SetController(nullptr);
    m_Animator = nullptr;
}

}  // namespace xgame::fight
