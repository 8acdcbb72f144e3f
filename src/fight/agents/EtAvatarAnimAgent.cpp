/*
 * Loads an avatar part together with the controller and clips its skeleton plays, and keeps chosen
 * parts circling the entity. A load is a chain of steps sharing one AnimLoad: the controller, then
 * a clip pack or single clips, then the part, then its animator. The steps before the part wait in
 * m_TotalLoader and advance as Update polls it. Follow records sit in m_FollowBoneParts, are bound
 * to transforms by CheckFollow once both parts exist, and are moved by one late frame event that
 * the whole agent shares.
 */
#include "fight/agents/EtAvatarAnimAgent.h"

#include "assets/AssetUtility.h"
#include "core/fight/FightCallUtil.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/base/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/WorldMarshal.h"
#include "fight/agents/AnimationPack.h"
#include "fight/frame/FightRoots.h"
#include "scene/avatar/AnimationClipOverrides.h"
#include "scene/avatar/XAvatarPart.h"

namespace xgame::fight {
namespace {

using engine::Ref;

/// The base clip that a clip of the part's set replaces: the text after its last "_".
std::string BaseClipName(const std::string& clipName) {
    // "hero_skin_run" gives "run", "idle" stays "idle" for want of an underscore, and "run_" gives
    // an empty name.
    const auto underscore = clipName.rfind('_');
    return underscore == std::string::npos ? clipName : clipName.substr(underscore + 1);
}

}  // namespace

/// One `LoadAnimAndPartAsync`, carried from load to load.
struct EtAvatarAnimAgent::AnimLoad {
    Ref<engine::AnimatorOverrideController> controller =
        engine::MakeAsset<engine::AnimatorOverrideController>();
    // Null until OnController makes it. The later steps use it unchecked, so they may run only
    // after the controller is in.
    std::shared_ptr<AnimationClipOverrides> pairs;
    std::deque<std::string> clipNames;
    std::string anims;
    int type = 0;
    Name skeleton;
    Name mesh;
    int attachPartType = -1;
    Name attachBoneName;
    XGame::ActionX<> complete;
};

void EtAvatarAnimAgent::Describe(engine::TypeBuilder<EtAvatarAnimAgent>& type) {
    using A = EtAvatarAnimAgent;
    // Scripts reach the members by these strings, some spelled differently from the C++ names,
    // such as FllowBone for FollowBone. A C++ method can be renamed freely, but changing its
    // string breaks the scripts that use it.
    type.Method<&A::LoadAnimAndPartAsync>(
            "LoadAnimAndPartAsync(controPath, anims, aniPstr, type, skeleton, mesh, "
            "attachPartType, attachBoneName, complete)")
        .Method<&A::Update>("Update")
        .Field<&A::stateName>("stateName")
        .Method<&A::FollowBone>("FllowBone(type, fllowPartType, boneName, rotateSpeed, distance)")
        .Method<&A::SuspendFollow>("SuspendFllow(type, stop, seconds)")
        .Method<&A::ImmediateFollow>("ImmediFllow")
        .Property<&A::GetAnimAspack>("animAspack")
        .Property<&A::GetLaterFrameid>("laterFrameid");
}

std::shared_ptr<EtAvatarAnimAgent> EtAvatarAnimAgent::Create(FightContextPtr fight,
                                                             const Ref<engine::Transform>& parent,
                                                             int entityType) {
    auto agent = std::make_shared<EtAvatarAnimAgent>(std::move(fight), parent, entityType);
    agent->ShowModel(1);
    return agent;
}

EtAvatarAnimAgent::EtAvatarAnimAgent(FightContextPtr fight, const Ref<engine::Transform>& parent,
                                     int entityType)
    : EtAvatarAgent(std::move(fight), parent, entityType) {}

EtAvatarAnimAgent::~EtAvatarAnimAgent() {
    // The late frame event holds a plain pointer to this agent, so it has to be removed before the
    // agent is gone.
    RemoveLateFrame();
}

void EtAvatarAnimAgent::LoadAnimAndPartAsync(const std::string& controPath,
                                             const std::string& anims, const std::string& aniPstr,
                                             int type, const Name& skeleton, const Name& mesh,
                                             int attachPartType, const Name& attachBoneName,
                                             XGame::ActionX<> complete) {
    auto load = std::make_shared<AnimLoad>();
    const auto names = engine::Split(aniPstr, '+');
    load->clipNames.assign(names.begin(), names.end());
    load->anims = anims;
    load->type = type;
    load->skeleton = skeleton;
    load->mesh = mesh;
    load->attachPartType = attachPartType;
    load->attachBoneName = attachBoneName;
    load->complete = std::move(complete);
    // OnPart withholds `complete` while this flag is set, so a new request clears it in order to
    // be reported.
    m_IsResetEx = false;
    const auto weak = Weak();
    // Tagged with the part type, so that RemovePart can drop the load by that type. The callback
    // shares the AnimLoad but holds the agent weakly: a pending load does not keep the agent
    // alive.
    m_TotalLoader.Add(controPath, engine::TypeOf<engine::RuntimeAnimatorController>(), type,
                      [weak, load](const MapftLoadWait::Loader& loader) {
                          if (const auto self = weak.lock()) self->OnController(load, loader);
                      });
}

void EtAvatarAnimAgent::OnController(const Load& load, const MapftLoadWait::Loader& loader) {
    const auto controller = loader && loader->GetError().empty()
                                ? loader->GetRawObject<engine::RuntimeAnimatorController>()
                                : nullptr;
    // Without a controller the chain ends here: no part is loaded and `complete` is not called.
    if (!controller) return;
    // The base goes in first, since the override count and the pairs are read from the controller
    // right after.
    load->controller->SetBase(controller);
    load->pairs = std::make_shared<AnimationClipOverrides>(load->controller->GetOverridesCount());
    load->pairs->Fill(*load->controller);
    // With no pack named, or one that is not among the assets, the clips are loaded singly and the
    // pack held so far is left in place.
    if (load->anims.empty() || !AssetManagement::AssetUtility::Contains(load->anims))
        return LoadNextClip(load);
    ReleaseCached(m_AnimAspack, 0);
    m_AnimAspack = nullptr;
    const auto weak = Weak();
    m_TotalLoader.Add(load->anims, engine::TypeOf<AnimationPack>(), load->type,
                      [weak, load](const MapftLoadWait::Loader& packLoader) {
                          if (const auto self = weak.lock()) self->OnPack(load, packLoader);
                      });
}

void EtAvatarAnimAgent::OnPack(const Load& load, const MapftLoadWait::Loader& loader) {
    auto pack =
        loader && loader->GetError().empty() ? loader->GetRawObject<AnimationPack>() : nullptr;
    // Stored before the check, so an empty pack is still held and a failed load leaves null. In
    // both cases the clips are loaded singly instead.
    m_AnimAspack = pack;
    // Unlike the entity's clip batches, a pack of a single clip is used here.
    if (!pack || pack->Count() == 0) return LoadNextClip(load);
    // The pack is searched by the full name and the pair is set by the base name: "hero_run" is
    // fetched as such and replaces "run".
    for (const std::string& name : load->clipNames)
        load->pairs->Set(BaseClipName(name), pack->GetClip(name));
    load->controller->ApplyOverrides(load->pairs->GetPairs());
    load->pairs->Clear();
    LoadPart(load);
}

// Loads one clip at a time, each completion calling this again. For "hero_idle+hero_run" it loads
// hero_idle.anim, then hero_run.anim, and the third call finds the list empty and goes on to the
// part.
void EtAvatarAnimAgent::LoadNextClip(const Load& load) {
    if (load->clipNames.empty()) return LoadPart(load);
    // Moved out before the pop, which destroys the element.
    const std::string name = std::move(load->clipNames.front());
    load->clipNames.pop_front();
    const auto weak = Weak();
    m_TotalLoader.Add(
        name + ".anim", engine::TypeOf<engine::AnimationClip>(), load->type,
        [weak, load](const MapftLoadWait::Loader& loader) {
            const auto self = weak.lock();
            if (!self) return;
            // The pair is chosen by the loaded clip's own name, not by the name requested. A clip
            // that did not arrive is skipped, its pair stays as Fill left it, and the chain goes
            // on.
            if (const auto clip = loader ? loader->GetRawObject<engine::AnimationClip>() : nullptr)
                load->pairs->Set(BaseClipName(clip->GetName()), clip);
            self->LoadNextClip(load);
        });
}

void EtAvatarAnimAgent::LoadPart(const Load& load) {
    const auto weak = Weak();
    LoadPartAsync(load->type, load->skeleton, load->mesh, load->attachPartType,
                  load->attachBoneName, [weak, load] {
                      if (const auto self = weak.lock()) self->OnPart(load);
                  });
}

void EtAvatarAnimAgent::OnPart(const Load& load) {
    // The part is looked up again by type and may be absent. Then no animator is set up, but the
    // steps after this block still run.
    const PartPtr part = GetPart(load->type);
    if (const Ref<engine::Transform> animated = part ? AnimatedTransform(*part) : nullptr) {
        auto& animator = animated->GetNode().GetOrAddComponent<engine::Animator>();
        animator.SetController(load->controller);
        load->controller->ApplyOverrides(load->pairs->GetPairs());
        load->pairs->Clear();
    }
    if (load->complete && !m_IsResetEx) load->complete();
    // The part just loaded may be a follower, or the part that one follows, and so complete a
    // record that could not be bound before.
    CheckFollow();
}

void EtAvatarAnimAgent::Update() {
    // Completions run inside this call and add the next load of their chain to the same
    // m_TotalLoader, so polling has to cope with additions while it runs.
    m_TotalLoader.Poll();
}

bool EtAvatarAnimAgent::ShowModel(int n) {
    // When the base class returns false, pending loads and follow records are left untouched.
    if (!EtAvatarAgent::ShowModel(n)) return false;
    m_TotalLoader.Clear();
    RemoveFollows();
    return true;
}

void EtAvatarAnimAgent::SetVisible(bool visible) {
    EtAvatarAgent::SetVisible(visible);
    // Followers are moved out of the avatar by CheckFollow, so hiding the avatar does not reach
    // them and each is switched here. A record not yet bound has no client.
    if (!m_FollowBoneParts) return;
    for (const auto& [type, record] : *m_FollowBoneParts) {
        if (record->client) record->client->GetNode().SetActive(visible);
    }
}

void EtAvatarAnimAgent::RemovePart(int type) {
    EtAvatarAgent::RemovePart(type);
    m_TotalLoader.RemoveTagged(type);
    if (!m_FollowBoneParts) return;
    // Drops the record in which this part is the follower; records that follow this part stay. The
    // late frame event goes with the last record.
    m_FollowBoneParts->erase(type);
    if (m_FollowBoneParts->empty()) RemoveLateFrame();
}

void EtAvatarAnimAgent::Reset() {
    EtAvatarAgent::Reset();
    ReleaseCached(m_AnimAspack, 0);
    m_AnimAspack = nullptr;
    m_TotalLoader.Clear();
    RemoveFollows();
    RemoveLateFrame();
}

void EtAvatarAnimAgent::FollowBone(int type, int fllowPartType, const std::string& boneName,
                                   float rotateSpeed, float distance) {
    if (!m_FollowBoneParts) m_FollowBoneParts.emplace();
    // One record per follower type. A repeated call reuses it, so the angle reached so far carries
    // on.
    auto& record = (*m_FollowBoneParts)[type];
    if (!record) {
        record = std::make_shared<EtFllowPart>();
        record->partType = type;
    }
    record->rotateSpeed = rotateSpeed;
    record->distance = distance;
    // The centre is the parent of the agent's parent, or null if there is none.
    record->targett = GetParent() ? GetParent()->GetParent() : nullptr;
    record->fllowPartType = fllowPartType;
    record->fllowBoneName = boneName;
    record->ControlTails();
    // Binds at once if both parts are already there; otherwise OnPart does it when the missing one
    // arrives.
    CheckFollow();
    // Registered once for all records; id 0 means not registered.
    if (m_LaterFrameid == 0) {
        m_LaterFrameid = XGame::Fight::Util::FightLateFrame::Instance().AddEvent(
            XGame::ActionX<float, float>(this, &EtAvatarAnimAgent::LateUpdate), true);
    }
}

void EtAvatarAnimAgent::SuspendFollow(int type, bool stop, float seconds) {
    if (!m_FollowBoneParts) return;
    const auto found = m_FollowBoneParts->find(type);
    if (found == m_FollowBoneParts->end()) return;
    found->second->suspend = stop;
    // An absolute engine time, not a duration: at time 10 with 2.5 seconds it becomes 12.5.
    found->second->suspendTime = static_cast<float>(engine::Time::Now()) + seconds;
}

void EtAvatarAnimAgent::ImmediateFollow() {
    if (!m_FollowBoneParts) return;
    for (const auto& [type, record] : *m_FollowBoneParts) {
        if (!record->targett || !record->targetBone) continue;
        // Ground position from the root, height from the bone: a root at (3, 0, 5) and a bone at
        // height 1.8 give (3, 1.8, 5).
        engine::Vector3 centre = record->targett->GetPosition();
        centre.y = record->targetBone->GetPosition().y;
        record->centerPos = centre;
        record->ControlTails();
    }
}

void EtAvatarAnimAgent::CheckFollow() {
    if (!m_FollowBoneParts) return;
    for (const auto& [type, record] : *m_FollowBoneParts) {
        const PartPtr follower = GetPart(record->partType);
        const PartPtr followed = GetPart(record->fllowPartType);
        // Either part may still be loading; the record then waits for a later call.
        if (!follower || !followed) continue;
        const Ref<engine::Transform> client = AnimatedTransform(*follower);
        if (!client) continue;
        record->client = client;
        record->targetBone = followed->GetBone(record->fllowBoneName);
        // Falls back to a fixed bone name when the requested bone is not found. This too may yield
        // null, which ImmediateFollow checks for.
        if (!record->targetBone) record->targetBone = followed->GetBone("xinxidian");
        client->SetParent(m_Fight->roots->GetFollowPartParent(), false);
        client->SetLocalRotation(engine::Quaternion::Identity());
        client->SetLocalPosition(engine::Vector3::Zero());
        // Outside the avatar the follower no longer inherits its visibility, so it is matched
        // here.
        client->GetNode().SetActive(IsVisible());
    }
}

void EtAvatarAnimAgent::LateUpdate(float deltaTime, float time) {
    if (!IsVisible() || !m_FollowBoneParts || m_FollowBoneParts->empty()) return;
    for (const auto& [type, record] : *m_FollowBoneParts) {
        // Copied on each call, so a state that scripts write to `stateName` reaches the followers
        // at the next late frame.
        record->clientStateName = stateName;
        record->Update(deltaTime, time);
    }
}

void EtAvatarAnimAgent::RemoveFollows() {
    // Leaves the late frame event registered; LateUpdate returns early while there are no records.
    if (m_FollowBoneParts) m_FollowBoneParts->clear();
}

void EtAvatarAnimAgent::RemoveLateFrame() {
    // Makes repeated removal harmless, as when the destructor runs after Reset.
    if (m_LaterFrameid == 0) return;
    XGame::Fight::Util::FightLateFrame::Instance().Remove(m_LaterFrameid);
    m_LaterFrameid = 0;
}

}  // namespace xgame::fight
