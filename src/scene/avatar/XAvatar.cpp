/*
 * Keeps a character's parts in a map keyed by type number, fetches their pieces and hands
 * avatar-wide settings to them. A request by name goes through RequestPart to LoadPiece, which
 * takes an instance from the pool or leaves the work to LoadTemplate. Once a piece is in place,
 * OnPieceArrived binds bones, finishes the load and tells the listeners, in that order. The
 * shader, light and shadow setters store their value before visiting the parts, so that parts can
 * read it from the avatar later. Handlers and listeners may call back into the avatar, so the code
 * around them holds parts by shared handle.
 */
#include "scene/avatar/XAvatar.h"

#include "assets/AssetUtility.h"
#include "assets/pools/GopManager.h"
#include "audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"
#include "scene/avatar/XAvatarPart.h"
#include "scene/materials/XAvatarPartMaterialQuality.h"

namespace xgame {

using engine::Ref;
using engine::SceneNode;
using Level = QualityManager::QualityLevel;

namespace {

// The number of `AvatarPartType::Body`, whose mesh matters to the parts attached to it; see
// Settle.
constexpr int kBody = 1;

// Null when there is no pool manager or it has no avatar pool; LoadPiece then goes straight to the
// template.
SceneNodePool* PartPool() {
    GopManager* pools = GopManager::Instance();
    return pools ? pools->TryGet(GopManager::Avatar) : nullptr;
}

}  // namespace

// The strings are what scripts call and are independent of the C++ names: `isDestory` reads
// IsDestroyed, for one. Both AddPart overloads share one script name, told apart by whether the
// pieces are names or nodes, and the casts pick the overload. The trailing values are defaults for
// arguments that scripts leave out, so -1 stands for an `attachPartType` not given.
void XAvatar::Describe(engine::TypeBuilder<XAvatar>& type) {
    using A = XAvatar;
    using Name = const std::optional<std::string>&;
    type.Field<&A::s_GlobalBoneEffectQuality>("GLOBAL_BONE_EFFECT_QUALITY")
        .Field<&A::s_GlobalAvatarQuality>("GLOBAL_AVATAR_QUALITY")
        .Field<&A::s_Main>("main")
        .Method<static_cast<PartPtr (A::*)(int, Name, Name, int, Name)>(&A::AddPart)>(
            "AddPart(type, skeleton, mesh, attachPartType, attachBoneName)",
            std::optional<std::string>(), -1, std::optional<std::string>())
        .Method<static_cast<PartPtr (A::*)(int, const Ref<SceneNode>&, const Ref<SceneNode>&, int,
                                           Name)>(&A::AddPart)>(
            "AddPart(type, skeleton, mesh, attachPartType, attachBoneName)", Ref<SceneNode>(), -1,
            std::optional<std::string>())
        .Method<&A::GetPart>("GetPart(type)")
        .Method<&A::Clear>("Clear")
        .Method<&A::OnPreSkeletionChange>("OnPreSkeletionChange(target)")
        .Method<&A::OnSkeletionChange>("OnSkeletionChange(target)")
        .Method<&A::OnMeshChange>("OnMeshChange(target)")
        .Method<&A::OnEffectChange>("OnEffectChange(target)")
        .Method<[](A&, float, float, float) {}>("Fade(svalue, tvalue, duration)")
        .Method<&A::SetVoice>("SetVoice(name)")
        .Property<&A::GetAvatarParts>("avatarParts")
        .Field<&A::isUI>("isUI")
        .Field<&A::isNode>("isNode")
        .Field<&A::noBones>("noBones")
        .Field<&A::entityType>("entityType")
        .Field<&A::partHadEffect>("partHadEffect")
        .Property<&A::IsDestroyed>("isDestory")
        .Field<&A::isRevGlobalQualityEff>("isRevGlobalQualityEff")
        .Field<&A::materialAutoQuality>("materialAutoQuality")
        .Field<&A::onSkeletonChange>("onSkeletonChange")
        .Field<&A::onPreSkeletionChange>("onPreSkeletionChange")
        .Field<&A::onMeshChange>("onMeshChange")
        .Field<&A::onEffectChange>("onEffectChange")
        .Property<&A::GetLoadType, &A::SetLoadType>("loadType")
        .Property<[](const A& a) { return Ref<engine::Transform>(&a.GetTransform()); }>(
            "CacheTransform")
        // Bone effects.
        .Property<&A::GetBoneEffQuality, &A::SetBoneEffQuality>("boneEffQuality")
        .Method<&A::BoneEffectQualityChange>("BoneEffectQualityChange(quality)")
        .Method<&A::SetEffectVisible>("SetEffectVisible(visible)")
        // Looks.
        .Method<[](A& a, const std::string& name,
                   const std::optional<std::vector<Ref<engine::Object>>>&) {
            // The second argument is not read; its default lets scripts omit it.
            a.SetReplacementShader(name);
        }>("SetReplacementShader(shaderName, args)",
           std::optional<std::vector<Ref<engine::Object>>>())
        .Method<&A::SetGrey>("SetGrey(value)")
        .Method<&A::SetExtShaderName>("SetExtShaderName(extName)")
        .Method<&A::SetXray>("SetXray(value)")
        .Property<&A::GetRepShaderName>("repShaderName")
        .Property<&A::GetExtShaderName>("extShaderName")
        .Property<&A::GetOverlayShaderName>("overlayShaderName")
        .Property<&A::GetAvatarColor, &A::SetAvatarColor>("avatarColor")
        .Method<&A::UpdateAvatarColor>("Update_Avatar_Color")
        .Method<&A::SetCustomLight>("SetCustomLight(enabled, dir, color)")
        .Field<&A::customLightEnabled>("m_CustomLightEnabled")
        .Field<&A::customLightColor>("m_CustomLightColor")
        .Field<&A::customLightDirection>("m_CustomLigthDirction")
        .Property<&A::customLightEnabled>("customLightEnabled")
        .Property<&A::customLightColor>("customLightColor")
        .Property<&A::customLightDirection>("customLigthDirction")
        .Property<&A::IsCastShadow, &A::SetCastShadow>("isCastShadow")
        .Method<&A::AphlaOne>("Aphla_one(power)", 6.22f)
        .Method<&A::AphlaTwo>("Aphla_two(color)")
        .Method<&A::AlphaThree>(
            "Alpha_Three(color1, color2, innerColorPower, rimPower, aplhaRimPower, allPower, "
            "innerAlphaBase)",
            0.0f, 3.0f, 4.1f, 2.6f, 0.38f)
        .Method<&A::AphlaExit>("Aphla_exit");
}

void XAvatar::OnAttach() {
    // Looked up once here and used by Settle on each arriving piece.
    m_LayerMask = engine::Layers::Find("UIModel");
    QualityManager::s_OnChange.Add(this, &XAvatar::OnGlobalQualityChange);
    // Derives the first bone effect quality from the levels in force, since the handler above only
    // hears of later changes.
    UpdateBoneEffQuality();
}

void XAvatar::OnDestroy() {
    // Set before anything is torn down, so that scripts told of a clearing part already see the
    // avatar as destroyed.
    m_IsDestroyed = true;
    // The event is static and outlives the avatar; a handler left on it would be called on a
    // destroyed object.
    QualityManager::s_OnChange.RemoveAll(this);
    Clear();
    // Another avatar may have become the main one meanwhile, and that one must stay.
    if (s_Main.Get() == this) s_Main = nullptr;
}

template <class F>
void XAvatar::EachPart(F&& call) {
    // The map does not exist before the first part is added. Each part is lent by reference from
    // the live map with no handle held, so `call` should neither add nor remove parts.
    if (!m_AvatarParts) return;
    for (const auto& [type, part] : *m_AvatarParts) call(*part);
}

// Finds the part of that type or makes it. The attachment arguments only count for a new part;
// callers set them again on one that was found. The result refers into the map, so it must be
// copied before anything that may change the map.
const XAvatar::PartPtr& XAvatar::MakePart(int type, int attachPartType,
                                          const std::optional<std::string>& attachBone) {
    if (!m_AvatarParts) m_AvatarParts.emplace();
    if (const PartPtr* part = m_AvatarParts->Find(type)) return *part;
    m_AvatarParts->Set(type, std::make_shared<XAvatarPart>(
                                 Ref<XAvatar>(this), type, attachPartType,
                                 attachBone ? std::string_view(*attachBone) : std::string_view()));
    return *m_AvatarParts->Find(type);
}

// Wants no load handle, which lets RequestPart take its short way out for an unchanged part.
XAvatar::PartPtr XAvatar::AddPart(int type, const std::optional<std::string>& skeleton,
                                  const std::optional<std::string>& mesh, int attachPartType,
                                  const std::optional<std::string>& attachBoneName) {
    return RequestPart(type, skeleton, mesh, attachPartType, attachBoneName, nullptr, nullptr);
}

// Returns the load that `loaded` waits for. When both pieces are in place or not asked for, the
// result is null and `loaded` is not run, so the caller must deal with that case itself.
std::shared_ptr<AvatarPieceLoad> XAvatar::AddPart(int type,
                                                  const std::optional<std::string>& skeleton,
                                                  const std::optional<std::string>& mesh,
                                                  int attachPartType,
                                                  const std::optional<std::string>& attachBoneName,
                                                  const engine::Callback<void()>& loaded) {
    std::shared_ptr<AvatarPieceLoad> awaited;
    RequestPart(type, skeleton, mesh, attachPartType, attachBoneName, loaded, &awaited);
    return awaited;
}

XAvatar::PartPtr XAvatar::RequestPart(int type, const std::optional<std::string>& skeleton,
                                      const std::optional<std::string>& mesh, int attachPartType,
                                      const std::optional<std::string>& attachBoneName,
                                      const engine::Callback<void()>& loaded,
                                      std::shared_ptr<AvatarPieceLoad>* awaited) {
    const PartPtr& found = MakePart(type, attachPartType, attachBoneName);
    // A part added again with what it has, as a re-dressed character's parts mostly are, would
    // go through every step below to change nothing: it tells so from its first bytes, and
    // only the handle returned is copied. A caller that waits on a load finds it below.
    if (!awaited && found->Holds(attachPartType, attachBoneName, skeleton, mesh, isUI, noBones))
        return found;
    // Held, as the steps below may run scripts, which may change the map.
    PartPtr part = found;
    part->SetAttachPartType(attachPartType);
    part->SetAttachBoneName(attachBoneName);
    part->isUI = isUI;
    part->noBones = noBones;
    // The piece that `loaded` waits for, chosen before either loads: one from the pool is in
    // place at once.
    const auto isAwaited = [&](AvatarPiece piece, const std::optional<std::string>& name) {
        // Neither a null nor an empty name brings a piece, so there is nothing to wait for.
        return name && !name->empty() && !part->IsInPlace(piece, *name);
    };
    const bool awaitsSkeleton = awaited && isAwaited(AvatarPiece::Skeleton, skeleton);
    // At most one piece is awaited and the skeleton comes first: with both missing, `loaded` runs
    // when the skeleton is in place; with only the mesh missing, when the mesh is.
    const bool awaitsMesh = awaited && !awaitsSkeleton && isAwaited(AvatarPiece::Mesh, mesh);
    // The mesh is asked for and loaded before the skeleton is even asked for, so that a mesh from
    // the pool binds to the skeleton in place, and scripts hear of the mesh first.
    for (const AvatarPiece piece : {AvatarPiece::Mesh, AvatarPiece::Skeleton}) {
        const bool loads = part->Request(piece, piece == AvatarPiece::Mesh ? mesh : skeleton);
        if (piece == AvatarPiece::Mesh ? awaitsMesh : awaitsSkeleton) {
            *awaited = part->GetLoad(piece);
            // Added before LoadPiece, since a piece from the pool arrives during that call; the
            // handler then runs ahead of the avatar's listeners, as it does for a piece loaded
            // later.
            if (*awaited && loaded) (*awaited)->Then(loaded);
        }
        if (!loads) continue;
        LoadPiece(part, piece);
        // The scripts told of a piece from the pool may have cleared the avatar.
        if (GetPart(type) != part) return part;
    }
    return part;
}

void XAvatar::LoadPiece(const PartPtr& part, AvatarPiece piece) {
    // Held for the whole call: `name` below refers into the load, and placing the piece may run
    // scripts that replace it in the part.
    const std::shared_ptr<AvatarPieceLoad> load = part ? part->GetLoad(piece) : nullptr;
    if (!load || load->IsDone()) return;
    const std::string& name = load->GetName();
    if (SceneNodePool* pool = PartPool()) {
        if (Ref<SceneNode> parked = pool->Get(name)) {
            // An instance from the pool hangs elsewhere, while those made from a template are
            // created under the avatar.
            parked->GetTransform().SetParent(&GetTransform());
            return part->Place(piece, parked, name);
        }
    }
    LoadTemplate(part, piece, load);
}

void XAvatar::LoadTemplate(const PartPtr& part, AvatarPiece piece,
                           const std::shared_ptr<AvatarPieceLoad>& load) {
    const std::string& name = load->GetName();
    // The part owns the completions: they go with it, and the avatar may have gone by then.
    if (m_LoadType == LoadType::Resources) {
        // A template that fails to load places nothing and leaves its request pending, so the
        // handlers waiting on it do not run.
        const auto request = engine::Resources::LoadAsync(name, engine::TypeOf<SceneNode>());
        // The handler holds its own request weakly: a strong handle inside the request's own
        // callback would be a cycle that keeps it alive.
        request->onComplete.Add(
            part, [owner = part.get(), piece, load, weak = std::weak_ptr(request)] {
                const auto done = weak.lock();
                const Ref<SceneNode> asset = done ? done->GetAsset().As<SceneNode>() : nullptr;
                // Asked on completion, as the part may have been given another name while the
                // template was loading.
                if (!asset || !owner->Wants(piece, *load)) return;
                owner->Place(piece, asset->Clone(&owner->GetXAvatar()->GetTransform()),
                             load->GetName());
            });
        return;
    }
    const auto loader = AssetManagement::AssetUtility::LoadAsset<SceneNode>(name);
    // Without a loader no completion will come, and the request stays pending.
    if (!loader) return;
    loader->onComplete.Add(
        part, [owner = part.get(), piece, load](AssetManagement::AssetInternalLoader& done) {
            const bool failed = !done.GetError().empty();
            // Compares the requests themselves and not their names, so a later request for the
            // same template outdates this one too. Only the mesh uses this; a skeleton relies on
            // Wants below.
            const bool outdated = owner->GetLoad(piece) != load;
            // An outdated mesh is logged as a failed one, as it always has been.
            if (piece == AvatarPiece::Mesh && (failed || outdated)) {
                engine::LogInfo(load->GetName() + " 下载错误!" + done.GetError());
                return;
            }
            if (failed || !owner->Wants(piece, *load)) return;
            owner->Place(piece, done.Instantiate<SceneNode>(&owner->GetXAvatar()->GetTransform()),
                         load->GetName());
        });
}

// Takes pieces that already exist, so nothing is loaded. Only a new part adopts them; a part
// already there keeps its own pieces and just takes the attachment and the flags.
XAvatar::PartPtr XAvatar::AddPart(int type, const Ref<SceneNode>& skeleton,
                                  const Ref<SceneNode>& mesh, int attachPartType,
                                  const std::optional<std::string>& attachBoneName) {
    // Must be asked before MakePart, which puts the part in the map.
    const bool isNew = !m_AvatarParts || !m_AvatarParts->Contains(type);
    PartPtr part = MakePart(type, attachPartType, attachBoneName);
    if (isNew) {
        part->AdoptSkeleton(skeleton);
        part->AdoptMesh(mesh);
    } else {
        part->SetAttachPartType(attachPartType);
        part->SetAttachBoneName(attachBoneName);
    }
    part->isUI = isUI;
    part->noBones = noBones;
    return part;
}

// Null for a type without a part. The handle is a copy, so the part outlives its removal from the
// map while the caller holds it.
XAvatar::PartPtr XAvatar::GetPart(int type) const {
    const PartPtr* part = m_AvatarParts ? m_AvatarParts->Find(type) : nullptr;
    return part ? *part : nullptr;
}

// Empties the map but does not drop it, so GetAvatarParts gives an empty map afterwards and not
// null.
void XAvatar::Clear() {
    // A script told of a clearing part may add parts meanwhile; they go too.
    m_EffectParts.clear();
    m_HasEffectParts = false;
    while (m_AvatarParts && !m_AvatarParts->IsEmpty()) {
        // The entry is copied, which keeps the part alive once it is removed. It leaves the map
        // before it clears, so scripts told of it no longer find it there, and each round starts
        // again from whatever is first by then.
        const auto [type, part] = *m_AvatarParts->begin();
        m_AvatarParts->Remove(type);
        part->Clear();
    }
}

// A snapshot for scripts, which they can walk while parts come and go; null until the first part
// is added.
std::optional<XAvatar::PartMap> XAvatar::GetAvatarParts() const {
    if (!m_AvatarParts) return std::nullopt;
    PartMap parts;
    for (const auto& [type, part] : *m_AvatarParts) parts.emplace(type, part);
    return parts;
}

// Parts hung from a bone of the target would go with its old skeleton, so they move to the
// avatar's root first. With a target of type 1, a weapon attached to type 1 by a named bone moves,
// while one with an empty bone name stays where it is. Listeners are told after the move.
void XAvatar::OnPreSkeletionChange(const PartPtr& target) {
    if (!target) return;
    EachPart([&](XAvatarPart& part) {
        if (&part != target.get() && part.GetAttachPartType() == target->GetPartType() &&
            !part.GetAttachBoneName().empty()) {
            part.MoveToAvatarRoot();
        }
    });
    onPreSkeletionChange(target);
}

// The order matters: the part's own bones are bound first, then those of the parts that follow it,
// so that handlers waiting on the load and then the listeners find the character assembled.
void XAvatar::OnPieceArrived(const PartPtr& target, AvatarPiece piece) {
    if (!target) return;
    if (target->BindsOnArrival(piece)) target->UpdateBones();
    Settle(*target, piece);
    // A copy: the handlers may ask for the piece again, which replaces the part's load.
    if (const std::shared_ptr<AvatarPieceLoad> load = target->GetLoad(piece)) load->Finish();
    Notify(target, piece);
}

// Entry for scripts: brings the followers up to date and tells the listeners, but neither binds
// the target's own bones nor finishes a load.
void XAvatar::OnSkeletionChange(const PartPtr& target) {
    if (!target) return;
    Settle(*target, AvatarPiece::Skeleton);
    Notify(target, AvatarPiece::Skeleton);
}

void XAvatar::OnMeshChange(const PartPtr& target) {
    if (!target) return;
    Settle(*target, AvatarPiece::Mesh);
    Notify(target, AvatarPiece::Mesh);
}

void XAvatar::Settle(XAvatarPart& arrived, AvatarPiece piece) {
    const int type = arrived.GetPartType();
    // A new skeleton concerns the parts attached to it whatever its type, a new mesh only when it
    // is the body's. So a mesh of type 1 rebinds the parts attached to type 1, while a mesh of
    // type 3 just gets its layer.
    const bool concernsFollowers = piece == AvatarPiece::Skeleton || type == kBody;
    if (concernsFollowers) {
        EachPart([&](XAvatarPart& part) {
            if (&part != &arrived && part.GetAttachPartType() == type) part.UpdateBones();
        });
    }
    const Ref<SceneNode>& node = piece == AvatarPiece::Skeleton ? arrived.GetSkeletonSceneNode()
                                                                : arrived.GetMeshSceneNode();
    // The node may be null when scripts report a change for a part without that piece; a negative
    // layer leaves the piece on the one it has.
    if (node && m_LayerMask >= 0) node->SetLayer(m_LayerMask);
}

void XAvatar::Notify(const PartPtr& target, AvatarPiece piece) {
    piece == AvatarPiece::Skeleton ? onSkeletonChange(target) : onMeshChange(target);
}

void XAvatar::OnEffectChange(const PartPtr& target) {
    onEffectChange(target);
}

// Bone effects.

void XAvatar::SetBoneEffQuality(BoneEffQuality quality) {
    if (quality == m_BoneEffQuality) return;
    // Stored before the parts are visited, so that a part which asks the avatar for the quality
    // gets the new one.
    m_BoneEffQuality = quality;
    BoneEffectQualityChange(quality);
}

void XAvatar::BoneEffectQualityChange(BoneEffQuality quality) {
    // Parts without tiers or companions, whose instances are known to have none, change nothing
    // between two visible qualities: once a pass has found them, only the others are visited.
    const bool isVisible = quality != BoneEffQuality::None;
    if (isVisible && m_HasEffectParts) {
        // By index, each held: a script told of an effect may clear the avatar.
        for (std::size_t i = 0; i < m_EffectParts.size(); ++i) {
            const PartPtr part = m_EffectParts[i];
            part->EffectQualityUpdate();
        }
        return;
    }
    m_EffectParts.clear();
    // Hiding the effects drops the short list, so the next visible quality visits every part
    // again: going from Hih to Low uses the list, going from None to Low does not. Without a map
    // there has been no pass to rely on either.
    m_HasEffectParts = isVisible && m_AvatarParts.has_value();
    if (!m_AvatarParts) return;
    for (const auto& [type, part] : *m_AvatarParts) {
        part->EffectQualityUpdate();
        if (!part->IsEffectIdle()) m_EffectParts.push_back(part);
    }
}

// Showing works the quality out again from the levels in force and does not bring back the one
// held before hiding. Asking for the state already in force does nothing.
void XAvatar::SetEffectVisible(bool visible) {
    if (visible && m_BoneEffQuality == BoneEffQuality::None) {
        UpdateBoneEffQuality();
    } else if (!visible && m_BoneEffQuality != BoneEffQuality::None) {
        m_BoneEffQuality = BoneEffQuality::None;
        BoneEffectQualityChange(m_BoneEffQuality);
    }
}

void XAvatar::UpdateBoneEffQuality() {
    // The avatars' own bone effect setting wins; only when it is Invalid does the general level
    // decide.
    Level level = QualityManager::GetCustomQuality(s_GlobalBoneEffectQuality, Level::Invalid);
    if (level == Level::Invalid) level = QualityManager::GetCurrentLevel();
    // Stays None for a level that none of the tests below names, which hides the effects. High and
    // Shigh share the top tier.
    BoneEffQuality quality = BoneEffQuality::None;
    if (level == Level::High || level == Level::Shigh) quality = BoneEffQuality::Hih;
    if (level == Level::Middle) quality = BoneEffQuality::Mid;
    if (level == Level::Low) quality = BoneEffQuality::Low;
    SetBoneEffQuality(quality);
}

void XAvatar::UpdatePartMaterialQuality() {
    // Parts put on the keywords of the level as they arrive, and the light whenever it changes;
    // a level that switches the same keywords as the last pass has nothing to change.
    const int keyword =
        static_cast<int>(XAvatarPartMaterialQuality::KeywordFor(isUI, materialAutoQuality));
    if (keyword == m_PartsKeyword) return;
    m_PartsKeyword = keyword;
    EachPart([](XAvatarPart& part) { part.MaterialQualityUpdate(); });
}

// The levels passed in are not used, as both updates read the quality manager themselves.
// `isRevGlobalQualityEff` only governs the bone effects; materials follow the level either way.
void XAvatar::OnGlobalQualityChange(Level, Level) {
    if (isRevGlobalQualityEff) UpdateBoneEffQuality();
    UpdatePartMaterialQuality();
}

// Looks.

void XAvatar::SetShaderNames(std::string repShaderName, std::string extShaderName) {
    if (repShaderName == m_RepShaderName && extShaderName == m_ExtShaderName) return;
    m_RepShaderName = std::move(repShaderName);
    m_ExtShaderName = std::move(extShaderName);
    EachPart([](XAvatarPart& part) { part.UpdateMaterialShader(); });
}

void XAvatar::SetReplacementShader(const std::string& shaderName) {
    SetShaderNames(shaderName, m_ExtShaderName);
}

// False clears the replacement shader whichever it was, not only the grey one.
void XAvatar::SetGrey(bool value) {
    SetReplacementShader(value ? kGreyShader : "");
}

void XAvatar::SetExtShaderName(const std::string& extName) {
    SetShaderNames(m_RepShaderName, extName);
}

// Shares the extra shader name with SetExtShaderName, so false also clears a name set there. The
// replacement shader stays.
void XAvatar::SetXray(bool value) {
    SetExtShaderName(value ? kXrayName : "");
}

void XAvatar::UpdateAvatarColor() {
    EachPart([](XAvatarPart& part) { part.UpdateAvatarColor(); });
}

// The fields are kept because a part's quality update puts the light on again from them. Writing
// the fields alone, as scripts can, does not reach the parts until such an update.
void XAvatar::SetCustomLight(bool enabled, engine::Vector3 dir, engine::Color color) {
    customLightEnabled = enabled;
    customLightDirection = dir;
    customLightColor = color;
    EachPart([&](XAvatarPart& part) { part.UpdateMaterialLight(enabled, dir, color); });
}

void XAvatar::SetCastShadow(bool isCastShadow) {
    if (isCastShadow == m_IsCastShadow) return;
    m_IsCastShadow = isCastShadow;
    // UpdateShadow takes whether to remove, hence the negation. The early return above keeps parts
    // from being registered again when nothing changed.
    EachPart([&](XAvatarPart& part) { part.UpdateShadow(!isCastShadow); });
}

// This look and the two below go straight to the parts present. The avatar stores none of their
// values, so these methods do nothing for a part added later.
void XAvatar::AphlaOne(float power) {
    EachPart([&](XAvatarPart& part) { part.AlphaOne(power); });
}

void XAvatar::AphlaTwo(engine::Color color) {
    EachPart([&](XAvatarPart& part) { part.AlphaTwo(color); });
}

void XAvatar::AlphaThree(engine::Color color1, engine::Color color2, float innerColorPower,
                         float rimPower, float aplhaRimPower, float allPower,
                         float innerAlphaBase) {
    EachPart([&](XAvatarPart& part) {
        part.AlphaThree(color1, color2, innerColorPower, rimPower, aplhaRimPower, allPower,
                        innerAlphaBase);
    });
}

// Ends the looks above on the parts present now.
void XAvatar::AphlaExit() {
    EachPart([](XAvatarPart& part) { part.AlphaExit(); });
}

// Plays the sound at once and keeps nothing; an empty name is silent.
void XAvatar::SetVoice(const std::string& name) {
    if (!name.empty()) AudioManager::PlayGUIAudio(name);
}

}  // namespace xgame
