/*
 * Keeps a list of avatar slots, taken from a node pool where there is one, and routes script calls
 * to the slot that is shown. `ShowModel` makes and switches slots, and part requests pass through
 * `LoadPartAsync`, which drops or answers those that need no new load before handing the rest to
 * the avatar. Avatar events come back through the hooks set in `MakeSlot` and leave as plain part
 * types. Scripts can call back into the agent while a slot is being cleared, so the slot lists are
 * copied or detached before they are walked. `Reset` returns the slots and allows a new start,
 * while `Clean` also drops the parent, without which no slot is made.
 */
#include "fight/agents/EtAvatarAgent.h"

#include <stdexcept>
#include <utility>

#include "assets/AssetUtility.h"
#include "assets/pools/GopManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "fight/frame/FightRoots.h"
#include "scene/avatar/XAvatar.h"
#include "scene/avatar/XAvatarPart.h"

namespace xgame::fight {
namespace {

using engine::Ref;
using engine::SceneNode;
using engine::Transform;

// Makes an absent name and an empty one look the same. The fallback is static because a reference
// is returned; otherwise the result points into the argument and lives only as long as it does.
const std::string& Text(const EtAvatarAgent::Name& name) {
    static const std::string s_Empty;
    return name ? *name : s_Empty;
}

// Null when the fight has no pools or this pool is not there; `MakeSlot` then creates a plain node
// instead.
SceneNodePool* EmptyPool(const FightContext& fight) {
    GopManager* pools = fight.GetPools();
    return pools ? pools->TryGet(GopManager::Empty) : nullptr;
}

void LogMissing(const char* what, const std::string& name, const std::string& entityName) {
    engine::LogError("<color=#ff0000>[Entity] 实体 " + std::string(what) + " 不存在 " + name +
                     "  ==>> " + entityName + "</color>");
}

}  // namespace

// The quoted signatures are the names scripts call by, and several differ from the C++ ones, such
// as "Aphla_one" for `AphlaOne` or "m_combineID" for `combineId`. Renaming a method leaves scripts
// untouched as long as its string stays.
void EtAvatarAgent::Describe(engine::TypeBuilder<EtAvatarAgent>& type) {
    using A = EtAvatarAgent;
    type.Method<&A::ShowModel>("ShowModel(n)")
        .Method<&A::SetVisible>("SetVisible(visible)")
        .Method<&A::SetLocalScale>("SetLocalScale(x, y, z)")
        .Method<&A::SetLocalPosition>("SetLocalPosition(x, y, z)")
        .Property<&A::GetEntityType, &A::SetEntityType>("entityType")
        .Property<&A::GetPartHadEffect, &A::SetPartHadEffect>("partHadEffect")
        .Method<&A::SetAvatarMaterialQualtiyAuto>("SetAvatarMaterialQualtiyAuto(automatic)")
        .Method<&A::GetCurAvatar>("GetCurAvatar")
        .Method<&A::GetCurAvatarTransfrom>("GetCurAvatarTransfrom")
        .Method<&A::LoadPartAsyncLua>(
            "LoadPartAsyncLua(type, skeleton, mesh, attachPartType, attachBoneName, "
            "skeletoncomplete)")
        .Method<&A::HadPart>("HadPart(type, name)")
        .Method<&A::DonePart>("DonePart(type)")
        .Method<&A::GetPart>("GetPart(type)")
        .Method<&A::GetPartTransform>("GetPartTransform(type)")
        .Method<&A::GetPartSkeleteon>("GetPartSkeleteon(type)")
        .Method<&A::GetPartAnimator>("GetPartAnimator(type)")
        .Method<&A::GetBone>("GetBone(type, boneName)")
        .Method<&A::RemovePart>("RemovePart(type)")
        .Method<&A::SetPartScale>("SetPartScale(type, x, y, z)")
        .Method<&A::GetPartScale>("GetPartScale(type)")
        .Method<&A::UpdateBones>("UpdateBones")
        // The avatar has no fade of its own; scripts still call it.
        .Method<[](A&, float, float, float) {}>("Fade(svalue, tvalue, duration)")
        .Method<&A::AphlaOne>("Aphla_one(power)")
        .Method<&A::AphlaTwo>("Aphla_two(color)")
        .Method<&A::AlphaThree>(
            "Alpha_Three(color1, color2, innerColorPower, rimPower, aplhaRimPower, allPower, "
            "innerAlphaBase)")
        .Method<&A::AplhaExit>("Aplha_exit")
        .Method<&A::UpdateAvatarColor>("Update_Avatar_Color(color)")
        .Method<&A::SetCustomLight>("SetCustomLight(enabled, direction, color)")
        .Property<&A::IsCastShadow, &A::SetCastShadow>("isCastShadow")
        .Method<&A::UpdateBoneEffQuality>("UpdateBoneEffQuality")
        .Property<&A::IsXray, &A::SetXray>("isXray")
        .Method<&A::SetReplacementShader>("SetReplacementShader(shaderName)")
        .Method<&A::SetYinYang>("SetYinYang(on)")
        .Field<&A::onPreSkeletonChange>("onPreSkeletonChange")
        .Field<&A::onMeshChanged>("onMeshChanged")
        .Field<&A::entityName>("entityName")
        .Field<&A::combineId>("m_combineID")
        .Method<&A::ResetEx>("ResetEx")
        .Method<&A::Reset>("Reset")
        .Method<&A::Clean>("Clean");
}

std::shared_ptr<EtAvatarAgent> EtAvatarAgent::Create(FightContextPtr fight,
                                                     const Ref<Transform>& parent, int entityType) {
    auto agent = std::make_shared<EtAvatarAgent>(std::move(fight), parent, entityType);
    agent->ShowModel(1);
    return agent;
}

EtAvatarAgent::EtAvatarAgent(FightContextPtr fight, const Ref<Transform>& parent, int entityType)
    : m_Fight(std::move(fight)), m_Parent(parent), m_EntityType(entityType) {}

EtAvatarAgent::~EtAvatarAgent() = default;

// Visits a copy of the list, so that a call which changes `m_Avatars` cannot invalidate the walk.
// Shown and hidden slots are visited alike.
template <class F>
void EtAvatarAgent::EachSlot(F&& call) const {
    const auto slots = m_Avatars;
    for (const Ref<XAvatar>& slot : slots) {
        if (slot) call(*slot);
    }
}

// A pooled node may still carry the state of its last use, so parent, placement, name and avatar
// settings are all written again, and an `XAvatar` already on it is reused. Type and effect list
// come from the agent's stored values, which is how a slot made late matches the earlier ones.
Ref<XAvatar> EtAvatarAgent::MakeSlot(int number) {
    SceneNodePool* pool = EmptyPool(*m_Fight);
    Ref<SceneNode> node = pool ? pool->Get(kSlotPoolName, true) : SceneNode::Create(kSlotPoolName);
    node->SetActive(true);
    Transform& transform = node->GetTransform();
    transform.SetParent(m_Parent.Get(), false);
    transform.SetLocalPosition(engine::Vector3::Zero());
    transform.SetLocalScale(engine::Vector3::One());
    transform.SetLocalRotation(engine::Quaternion::Identity());
    node->SetName("avatar_" + std::to_string(number));
    auto& avatar = node->GetOrAddComponent<XAvatar>();
    avatar.entityType = m_EntityType;
    avatar.partHadEffect = m_PartHadEffect;
    avatar.isUI = false;
    Hook(avatar);
    return &avatar;
}

// Each hook needs its counterpart in `Unhook`: the avatar goes back to the pool with its node, and
// a hook left behind would still point at this agent.
void EtAvatarAgent::Hook(XAvatar& avatar) {
    avatar.onPreSkeletionChange.Add(this, &EtAvatarAgent::OnPreSkeletonChange);
    avatar.onMeshChange.Add(this, &EtAvatarAgent::OnMeshChange);
}

void EtAvatarAgent::Unhook(XAvatar& avatar) {
    avatar.onPreSkeletionChange.Remove(this, &EtAvatarAgent::OnPreSkeletonChange);
    avatar.onMeshChange.Remove(this, &EtAvatarAgent::OnMeshChange);
}

// On a new agent `ShowModel(3)` makes slots 1, 2 and 3, hides and clears the first two and makes
// the third current. Going back to 1 makes nothing new, but slot 1 is then empty and its parts
// have to be loaded again.
bool EtAvatarAgent::ShowModel(int n) {
    if (n > kMaxSlots) {
        throw std::out_of_range("model slot " + std::to_string(n) + " is beyond the " +
                                std::to_string(kMaxSlots) + " an avatar can have");
    }
    if (n == m_ModelType) return false;
    // Stored before any slot is touched, so that a script calling in from `Clear` meets the new
    // number, and the loop below can tell from a changed one that it has been overtaken.
    m_ModelType = n;
    while (m_Parent && GetSlotCount() < n) m_Avatars.push_back(MakeSlot(GetSlotCount() + 1));
    // The copy also holds a reference to each slot, which keeps the walk valid if a nested `Reset`
    // empties `m_Avatars`.
    const auto slots = m_Avatars;
    for (int number = 1; number <= static_cast<int>(slots.size()); ++number) {
        // Slot numbers start at 1 and the list at 0, so slot 3 is `slots[2]`.
        const Ref<XAvatar>& slot = slots[number - 1];
        if (!slot) continue;
        if (number == n) {
            slot->GetNode().SetActive(true);
            m_CurAvatar = slot;
        } else {
            slot->GetNode().SetActive(false);
            slot->Clear();
            // The scripts told of the parts that go may have reset the agent or shown another
            // slot; the slots walked here are not its own any more.
            if (m_ModelType != n) return true;
        }
    }
    return true;
}

// The wish is stored even when no avatar is shown; only the current slot's node is switched, as
// the others stay hidden.
void EtAvatarAgent::SetVisible(bool visible) {
    m_BVisible = visible;
    if (m_CurAvatar) m_CurAvatar->GetNode().SetActive(visible);
}

// Acts on the parent node, not on a slot, so the scale carries over when another model is shown.
// `SetLocalPosition` works the same way.
void EtAvatarAgent::SetLocalScale(float x, float y, float z) {
    if (m_Parent) m_Parent->SetLocalScale({x, y, z});
}

void EtAvatarAgent::SetLocalPosition(float x, float y, float z) {
    if (m_Parent) m_Parent->SetLocalPosition({x, y, z});
}

void EtAvatarAgent::SetEntityType(int type) {
    m_EntityType = type;
    // Writes through to the avatar shared by the whole fight. An agent that has no slot yet stores
    // null there.
    if (type == 0 && m_Fight->playerAvatar) {
        *m_Fight->playerAvatar = m_Avatars.empty() ? nullptr : m_Avatars.front();
    }
    EachSlot([type](XAvatar& slot) { slot.entityType = type; });
}

// Kept in the agent as well as in the slots, because `MakeSlot` reads it for slots made later.
void EtAvatarAgent::SetPartHadEffect(const std::optional<std::vector<int>>& types) {
    m_PartHadEffect = types;
    EachSlot([&](XAvatar& slot) { slot.partHadEffect = types; });
}

// The agent does not store this setting: it reaches the slots that exist at the time of the call.
void EtAvatarAgent::SetAvatarMaterialQualtiyAuto(bool automatic) {
    EachSlot([automatic](XAvatar& slot) { slot.materialAutoQuality = automatic; });
}

Ref<Transform> EtAvatarAgent::GetCurAvatarTransfrom() const {
    return m_CurAvatar ? &m_CurAvatar->GetTransform() : nullptr;
}

void EtAvatarAgent::LoadPartAsyncLua(int type, const Name& skeleton, const Name& mesh,
                                     int attachPartType, const Name& attachBoneName,
                                     ActionX<> skeletoncomplete) {
    // Asking for a part reopens delivery after `ResetEx`. The flag is read when a load finishes,
    // not when it was requested, so this also applies to completions still pending from before.
    m_IsResetEx = false;
    // A weak reference, so that a pending load does not keep the agent alive; if the agent has
    // gone by then, the completion is skipped.
    const std::weak_ptr<EtAvatarAgent> weak = engine::Share(*this);
    LoadPartAsync(type, skeleton, mesh, attachPartType, attachBoneName, [weak, skeletoncomplete] {
        const auto self = weak.lock();
        if (self && !self->m_IsResetEx) skeletoncomplete();
    });
}

// The checks run from cheap to costly, and `complete` is called at once only if both pieces are in
// place. It does not run when no name is given, an asset is missing or no avatar is shown, so a
// caller must not count on it in those cases.
void EtAvatarAgent::LoadPartAsync(int type, const Name& skeleton, const Name& mesh,
                                  int attachPartType, const Name& attachBoneName,
                                  ActionX<> complete) {
    const std::string& skeletonName = Text(skeleton);
    const std::string& meshName = Text(mesh);
    if (skeletonName.empty() && meshName.empty()) return;
    if (!skeletonName.empty() && !AssetManagement::AssetUtility::Contains(skeletonName))
        return LogMissing("skeleton", skeletonName, entityName);
    if (!meshName.empty() && !AssetManagement::AssetUtility::Contains(meshName))
        return LogMissing("mesh", meshName, entityName);
    // `HadPart` is false for an empty name, so the shortcut below needs both names. With skeleton
    // "a" in place and no mesh named, the request still goes on to the avatar.
    const bool skeletonDone = HadPart(type, skeleton);
    const bool meshDone = HadPart(type, mesh);
    if (skeletonDone && meshDone) return complete();
    if (!m_CurAvatar) return;
    // A request without a completion skips this test and goes to `AddPart`.
    if (complete && IsAwaited(type, skeletonName, skeletonDone, meshName)) return;
    // The part's load runs `complete` before the avatar tells of the piece.
    m_CurAvatar->AddPart(type, skeleton, mesh, attachPartType, attachBoneName, complete);
}

// Looks at one piece only: the skeleton if it is named and not yet in place, else the mesh. For
// skeleton "s" and mesh "m", a pending load of "s" counts first; once "s" is in place, the load of
// "m" does. A load that nobody waits on gives false, so that the new completion can be attached to
// it.
bool EtAvatarAgent::IsAwaited(int type, const std::string& skeleton, bool skeletonDone,
                              const std::string& mesh) const {
    const PartPtr part = GetPart(type);
    if (!part) return false;
    const bool waitsForSkeleton = !skeleton.empty() && !skeletonDone;
    const auto& load = part->GetLoad(waitsForSkeleton ? AvatarPiece::Skeleton : AvatarPiece::Mesh);
    const std::string& name = waitsForSkeleton ? skeleton : mesh;
    return load && load->IsPending() && load->GetName() == name && load->HasWaiters();
}

// Scripts are given the part's type, not the part, and can fetch it through `GetPart`.
void EtAvatarAgent::OnPreSkeletonChange(PartPtr part) {
    if (part) onPreSkeletonChange(part->GetPartType());
}

void EtAvatarAgent::OnMeshChange(PartPtr part) {
    if (part) onMeshChanged(part->GetPartType());
}

// One name is compared with both pieces, so the caller need not say which it means. The early exit
// keeps an empty name from matching a piece that has no path.
bool EtAvatarAgent::HadPart(int type, const Name& name) const {
    if (!name || name->empty()) return false;
    const PartPtr part = GetPart(type);
    return part && (part->GetDoneSkeletonPath() == name || part->GetDoneMeshPath() == name);
}

// Either piece is enough, whichever asset it came from; `HadPart` is the test for a particular
// one.
bool EtAvatarAgent::DonePart(int type) const {
    const PartPtr part = GetPart(type);
    return part && (part->GetSkeletonSceneNode() || part->GetMeshSceneNode());
}

// The part lookups here go through this method and so see the shown slot alone. They must allow
// for null, which also comes back when there is no current avatar.
EtAvatarAgent::PartPtr EtAvatarAgent::GetPart(int type) const {
    return m_CurAvatar ? m_CurAvatar->GetPart(type) : nullptr;
}

// Prefers the mesh, whereas `AnimatedTransform` prefers the skeleton; for a part with both pieces
// the two give different nodes.
Ref<Transform> EtAvatarAgent::GetPartTransform(int type) const {
    const PartPtr part = GetPart(type);
    if (!part) return nullptr;
    if (auto mesh = part->GetTransformMesh()) return mesh;
    return part->GetTransformSkeleton();
}

Ref<Transform> EtAvatarAgent::GetPartSkeleteon(int type) const {
    const PartPtr part = GetPart(type);
    return part ? part->GetTransformSkeleton() : nullptr;
}

Ref<Transform> EtAvatarAgent::AnimatedTransform(const XAvatarPart& part) {
    if (auto skeleton = part.GetTransformSkeleton()) return skeleton;
    return part.GetTransformMesh();
}

// Not a pure read: a node without an animator gets one, so a non-null result can be used at once.
Ref<engine::Animator> EtAvatarAgent::GetPartAnimator(int type) const {
    const PartPtr part = GetPart(type);
    const Ref<Transform> animated = part ? AnimatedTransform(*part) : nullptr;
    return animated ? &animated->GetNode().GetOrAddComponent<engine::Animator>() : nullptr;
}

Ref<Transform> EtAvatarAgent::GetBone(int type, const std::string& boneName) const {
    const PartPtr part = GetPart(type);
    return part ? part->GetBone(boneName) : nullptr;
}

void EtAvatarAgent::RemovePart(int type) {
    // Clearing the part gives its loads up, and the completions waiting on them.
    if (const PartPtr part = GetPart(type)) part->Clear();
}

void EtAvatarAgent::SetPartScale(int type, float x, float y, float z) {
    const PartPtr part = GetPart(type);
    const Ref<Transform> target = part ? AnimatedTransform(*part) : nullptr;
    if (!target) return;
    // The part is moved under the entity root, scaled there and put back, so that its local scale
    // absorbs that of its parents. Under an entity scaled by 2, with no other scaling in between,
    // a request for 3 leaves a local scale of 1.5. The old parent has to be read before the first
    // move.
    const Ref<Transform> parent = target->GetParent();
    target->SetParent(m_Fight->roots->GetEntityParent());
    target->SetLocalScale({x, y, z});
    target->SetParent(parent.Get());
}

// Reports the local scale, relative to the part's own parent, and takes it from the mesh when the
// part has one.
float EtAvatarAgent::GetPartScale(int type, float& y, float& z) const {
    const Ref<Transform> transform = GetPartTransform(type);
    const engine::Vector3 scale = transform ? transform->GetLocalScale() : engine::Vector3::Zero();
    y = scale.y;
    z = scale.z;
    return scale.x;
}

void EtAvatarAgent::UpdateBones() {
    if (!m_CurAvatar) return;
    const auto parts = m_CurAvatar->GetAvatarParts();
    if (!parts) return;
    for (const auto& [type, part] : *parts) part->UpdateBones();
}

// This and the other looks go to the avatar shown at the moment of the call and are not stored
// here. After `ShowModel` switches slots, the caller has to apply them again.
void EtAvatarAgent::AphlaOne(float power) {
    if (m_CurAvatar) m_CurAvatar->AphlaOne(power);
}

void EtAvatarAgent::AphlaTwo(engine::Color color) {
    if (m_CurAvatar) m_CurAvatar->AphlaTwo(color);
}

void EtAvatarAgent::AlphaThree(engine::Color color1, engine::Color color2, float innerColorPower,
                               float rimPower, float aplhaRimPower, float allPower,
                               float innerAlphaBase) {
    if (m_CurAvatar) {
        m_CurAvatar->AlphaThree(color1, color2, innerColorPower, rimPower, aplhaRimPower, allPower,
                                innerAlphaBase);
    }
}

void EtAvatarAgent::AplhaExit() {
    if (m_CurAvatar) m_CurAvatar->AphlaExit();
}

void EtAvatarAgent::UpdateAvatarColor(const AvatarColor& color) {
    if (!m_CurAvatar) return;
    m_CurAvatar->SetAvatarColor(color);
    m_CurAvatar->UpdateAvatarColor();
}

void EtAvatarAgent::SetCustomLight(bool enabled, engine::Vector3 direction, engine::Color color) {
    if (m_CurAvatar) m_CurAvatar->SetCustomLight(enabled, direction, color);
}

bool EtAvatarAgent::IsCastShadow() const {
    return m_CurAvatar && m_CurAvatar->IsCastShadow();
}

void EtAvatarAgent::SetCastShadow(bool cast) {
    if (m_CurAvatar) m_CurAvatar->SetCastShadow(cast);
}

void EtAvatarAgent::UpdateBoneEffQuality() {
    if (m_CurAvatar) m_CurAvatar->UpdateBoneEffQuality();
}

// There is no flag for this: the answer is read from the shader name the avatar reports, so it
// follows whatever sets that name.
bool EtAvatarAgent::IsXray() const {
    return m_CurAvatar && m_CurAvatar->GetExtShaderName() == XAvatar::kXrayName;
}

void EtAvatarAgent::SetXray(bool xray) {
    if (m_CurAvatar) m_CurAvatar->SetXray(xray);
}

void EtAvatarAgent::SetReplacementShader(const std::string& shaderName) {
    if (m_CurAvatar) m_CurAvatar->SetReplacementShader(shaderName);
}

void EtAvatarAgent::SetYinYang(bool on) {
    SetReplacementShader(on ? kYinYangShader : "");
}

// The script events are dropped first, so that clearing the slots below does not reach scripts
// through them, and the flag holds back completions still under way. The parent stays, which lets
// a later `ShowModel` build new slots.
void EtAvatarAgent::Reset() {
    onPreSkeletonChange = nullptr;
    onMeshChanged = nullptr;
    m_IsResetEx = true;
    // The slots go back to the pool once: a later `Clean` or `ShowModel` must not find them.
    const auto slots = std::exchange(m_Avatars, {});
    SceneNodePool* pool = EmptyPool(*m_Fight);
    for (const Ref<XAvatar>& slot : slots) {
        if (!slot) continue;
        // Unhooked before `Clear`, so that the parts being removed no longer report to this agent.
        Unhook(*slot);
        slot->Clear();
        // Cleared only if it names this very slot; a main avatar set by another agent stays.
        if (m_Fight->playerAvatar && *m_Fight->playerAvatar == slot)
            *m_Fight->playerAvatar = nullptr;
        if (pool) pool->Release(&slot->GetNode(), kSlotPoolName);
    }
    m_CurAvatar = nullptr;
    // Without this, `ShowModel(1)` after a reset from slot 1 would take the model as already shown
    // and make no slot.
    m_ModelType = -1;
}

void EtAvatarAgent::Clean() {
    Reset();
    m_CurAvatar = nullptr;
    // With the parent gone, `ShowModel` makes no more slots and the placement calls do nothing,
    // which is what separates this from `Reset`.
    m_Parent = nullptr;
}

}  // namespace xgame::fight
