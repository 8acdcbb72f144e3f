#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/SharedObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/world/Routine.h"
#include "engine/world/SceneNode.h"
#include "scene/avatar/AvatarBoneEffects.h"
#include "scene/avatar/AvatarBones.h"
#include "scene/avatar/AvatarPartAnimation.h"
#include "scene/avatar/AvatarPartLooks.h"
#include "scene/avatar/AvatarPartNames.h"
#include "scene/avatar/AvatarPieceLoad.h"

namespace engine {
class Material;
class Renderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace xgame {

class XAvatar;
class XAvatarSkinned;
class XEffectVisible;
class XMaterialComponent;
namespace XGame::Scene {
class DiffuseData;
class EtDiffuseAgent;
}  // namespace XGame::Scene

/// One part of an avatar: a skeleton and a mesh instance, each made from a template named by
/// scripts, the mesh bound to this skeleton or to the one of the part it attaches to, and hung
/// from a bone of that part when it names one. It also plays the skeleton's animations, carries
/// the bone effects of its instances and wears the avatar's looks. Owned by its avatar, which
/// loads its pieces and binds its parts; a script that keeps it longer finds it inert.
///
/// A piece in place goes through three steps, each of its own: it is placed under the avatar,
/// the avatar binds the parts that it concerns, and then it puts on its looks (materials, bone
/// effects, shadow) and starts its animation, unless the scripts told of it replaced it meanwhile.
class XAvatarPart : public engine::SharedObject {
public:
    using BoneMap = AvatarBones::Map;
    using Load = std::shared_ptr<AvatarPieceLoad>;
    using Renderers = AvatarPartLooks::Renderers;

    /// The attach bone name that stands for the root of the target's skeleton; once bound, the
    /// part names that root instead, for good.
    static inline std::string s_RootSk = "skRoot";
    /// Kept for scripts; nothing here reads it.
    static inline engine::Vector3 s_GlobalEntityLightDir{0.41f, 1, 0};

    static void Describe(engine::TypeBuilder<XAvatarPart>& type);

    XAvatarPart(const engine::Ref<XAvatar>& avatar, int partType, int attachPartType,
                std::string_view attachBoneName);

    int GetPartType() const { return m_PartType; }
    int GetAttachPartType() const { return m_AttachPartType; }
    void SetAttachPartType(int type) { m_AttachPartType = type; }
    const std::string& GetAttachBoneName() const {
        return m_Names.Get(AvatarPartNames::kAttachBone);
    }
    /// Binds again when the name changes.
    void SetAttachBoneName(const std::optional<std::string>& name) {
        if (!m_Names.Holds(AvatarPartNames::kAttachBone, name)) RenameAttachBone(name);
    }
    const engine::Ref<XAvatar>& GetXAvatar() const { return m_XAvatar; }

    const std::string& GetMeshAsset() const { return m_Names.Get(AvatarPartNames::kMesh); }
    void SetMeshAsset(const std::optional<std::string>& name);
    const std::string& GetSkeletonAsset() const { return m_Names.Get(AvatarPartNames::kSkeleton); }
    void SetSkeletonAsset(const std::optional<std::string>& name);
    /// Null while nothing is in place.
    std::optional<std::string> GetDoneMeshPath() const;
    std::optional<std::string> GetDoneSkeletonPath() const;
    const engine::Ref<engine::SceneNode>& GetSkeletonSceneNode() const { return m_Skeleton.node; }
    const engine::Ref<engine::SceneNode>& GetMeshSceneNode() const { return m_Mesh.node; }
    engine::Ref<engine::Transform> GetTransformSkeleton() const;
    engine::Ref<engine::Transform> GetTransformMesh() const;
    const engine::Ref<XAvatarSkinned>& GetXAvatarSkinned() const { return m_XAvatarSkinned; }
    /// Of the mesh instance, or else of a direct child of a mesh-less part's skeleton.
    const engine::Ref<engine::SkinnedMeshRenderer>& GetSkinnedMeshRenderer();

    /// This part's skeleton bones by name, built once per skeleton instance. Null for parts
    /// without bones, and while there is no skeleton.
    const BoneMap* GetAllBones();
    engine::Ref<engine::Transform> GetBone(const std::string& name);
    XAvatarPart* GetAttachTargetPart() const;
    /// Hangs the part from its attach bone and binds its mesh to the skeleton's bones.
    void UpdateBones();
    /// Gives back both instances and forgets both names.
    void Clear();
    void OnAttachSkeletionChange(const std::shared_ptr<XAvatarPart>& part);
    void OnAttachPreSkeletionChange(const std::shared_ptr<XAvatarPart>& part);
    std::string ToString() const;

    /// Takes an instance that the owner made, as if it had been loaded under that name.
    void AdoptSkeleton(const engine::Ref<engine::SceneNode>& node);
    void AdoptMesh(const engine::Ref<engine::SceneNode>& node);
    /// Moves what hangs from a bone under the avatar's root, keeping its local placement.
    void MoveToAvatarRoot();
    /// The skeleton root, else the mesh root: what hangs from a bone.
    engine::Transform* GetHangingRoot() const;

    // The avatar's side of loading and binding.
    /// Asks for the piece's template by name; true when it must now be loaded, false when that
    /// name was asked for already, is in place, or is none (which clears the piece). A new
    /// request outdates the load under way, whose waiters it takes over when it loads something.
    bool Request(AvatarPiece piece, const std::optional<std::string>& name) {
        // Inline, as a character dressed again mostly asks for what it has.
        return !m_Names.Holds(NameOf(piece), name) && Rerequest(piece, name);
    }
    /// Whether adding the part again with these values would change nothing in it: the same
    /// attach type, attach bone, template names and flags.
    bool Holds(int attachPartType, const std::optional<std::string>& attachBoneName,
               const std::optional<std::string>& skeleton, const std::optional<std::string>& mesh,
               bool avatarIsUI, bool avatarNoBones) const {
        return m_AttachPartType == attachPartType && isUI == avatarIsUI &&
               noBones == avatarNoBones &&
               m_Names.Holds(AvatarPartNames::kAttachBone, attachBoneName) &&
               m_Names.Holds(AvatarPartNames::kSkeleton, skeleton) &&
               m_Names.Holds(AvatarPartNames::kMesh, mesh);
    }
    /// The latest request of the piece: pending while it loads, done once in place; null when
    /// none is under way and nothing was loaded for it since.
    const Load& GetLoad(AvatarPiece piece) const { return SlotOf(piece).load; }
    /// Whether a finished load for `load` may still be placed.
    bool Wants(AvatarPiece piece, const AvatarPieceLoad& load) const;
    /// Puts a made instance in place of the piece, as loaded under `name`, and takes it through
    /// binding and looks.
    void Place(AvatarPiece piece, engine::Ref<engine::SceneNode> node, const std::string& name);
    /// The requested mesh is not the one in place yet.
    bool IsMeshLoading() const { return GetMeshAsset() != m_Mesh.loaded; }
    /// Whether the piece in place was made from the template of that name.
    bool IsInPlace(AvatarPiece piece, std::string_view name) const {
        return SlotOf(piece).loaded == name;
    }
    /// Whether the arrival of that piece binds the part itself: when the other piece is in place,
    /// or the part attaches to a part of type 1 and up. One attached to the mount (0) binds only
    /// when the mount's skeleton arrives, as scripts have always seen it.
    bool BindsOnArrival(AvatarPiece piece) const;

    // Animation.
    const std::string& GetAnimatorControllerAssetName() const {
        return m_Animation.GetControllerAssetName();
    }
    /// Only stores it; the next set-up loads it.
    void SetAnimatorControllerAssetName(const std::optional<std::string>& name);
    const std::optional<std::vector<std::string>>& GetActionNames() const {
        return m_Animation.GetActionNames();
    }
    /// A different list starts the animation set-up again.
    void SetActionNames(const std::optional<std::vector<std::string>>& names);
    /// Fills the controller's slots with this skeleton's clips, the skeleton parked meanwhile.
    void InitSklAnimation();
    /// An empty `setType` plays the state; "Trigger" sets the trigger `anim`.
    void PlayAnim(const std::string& stateName, const std::string& setType,
                  const std::string& anim);
    void SwayBoneEnabled(bool enabled);
    AvatarPartAnimation& GetAnimation() { return m_Animation; }
    const AvatarPartAnimation& GetAnimation() const { return m_Animation; }

    // Bone effects.
    void EffectQualityUpdate();
    /// Whether a change between two visible bone-effect qualities has nothing to do here.
    bool IsEffectIdle() const;
    void BoneEffectQualityUpdate();
    /// Loads the companion effects of the instance named `objName`.
    void LoadBoneEffect(const std::string& objName);
    /// Puts the companion's children on the bones they name.
    void UpdateBoneEffectAttach();
    void ClearBoneEffect();
    void ShowTrails(bool visible);
    const engine::Ref<engine::Transform>& GetBoneEffRoot() const { return m_BoneEffects.GetRoot(); }
    AvatarBoneEffects& GetBoneEffects() { return m_BoneEffects; }
    /// Shows the trails again after a second, unless the part has gone.
    void ShowTrailsLater();

    // Looks.
    void InitXMaterialComponent(const engine::Ref<engine::SceneNode>& node);
    void MaterialQualityUpdate();
    void UpdateMaterialShader();
    void UpdateMaterialLight(bool enabled, engine::Vector3 dir, engine::Color color);
    void ClearMaterialQuality();
    void UpdateAvatarColor();
    /// Registers the skinned renderer with the avatar's shadow, or unregisters it.
    void UpdateShadow(bool isRemove);
    void AlphaOne(float power);
    void AlphaTwo(engine::Color color);
    void AlphaThree(engine::Color color1, engine::Color color2, float innerColorPower,
                    float rimPower, float aplhaRimPower, float allPower, float innerAlphaBase);
    void AlphaExit();
    /// Gives every skinned renderer one material of that shader, remembering its own; those
    /// switched earlier keep theirs. Empty when the part has nothing to switch.
    Renderers SwitchShader(const std::string& shaderName);
    void RecoveryShader();
    const engine::Ref<XMaterialComponent>& GetXMaterialComponent() const {
        return m_Looks.GetMaterials();
    }
    /// Made on first use, and bound to the current skinned renderer whenever it is asked for.
    const std::shared_ptr<XGame::Scene::EtDiffuseAgent>& GetDiffuseAgent();
    void SetDiffuseAgent(std::shared_ptr<XGame::Scene::EtDiffuseAgent> agent);
    /// Applies the renderer's back-light profile of that scene; false when it has none.
    bool ApplyBacklight(const std::string& sceneName);
    /// Applies the profile after saving the current values.
    void SetBacklight(const engine::Ref<XGame::Scene::DiffuseData>& changeToDat);
    bool HasBacklight(const std::string& sceneName);

    // The first fields of the part, with those below: see `m_Names`.
    bool isUI = false;
    bool noBones = false;

private:
    /// One of the two instances, the name it was loaded under and its load.
    struct Slot {
        std::string loaded;
        engine::Ref<engine::SceneNode> node;
        Load load;
    };

    void RenameAttachBone(const std::optional<std::string>& name);
    /// `Request` for a name other than the one asked for.
    bool Rerequest(AvatarPiece piece, const std::optional<std::string>& name);
    static AvatarPartNames::Which NameOf(AvatarPiece piece) {
        return piece == AvatarPiece::Skeleton ? AvatarPartNames::kSkeleton : AvatarPartNames::kMesh;
    }
    const std::string& RequestedOf(AvatarPiece piece) const { return m_Names.Get(NameOf(piece)); }
    Slot& SlotOf(AvatarPiece piece) { return piece == AvatarPiece::Skeleton ? m_Skeleton : m_Mesh; }
    const Slot& SlotOf(AvatarPiece piece) const {
        return piece == AvatarPiece::Skeleton ? m_Skeleton : m_Mesh;
    }
    void PlaceSkeleton(engine::Ref<engine::SceneNode> node, const std::string& name);
    void PlaceMesh(engine::Ref<engine::SceneNode> node);
    /// The looks of a skeleton in place: its own, or again those of the mesh that it carries.
    void DressSkeleton(const engine::Ref<engine::SceneNode>& node);
    void DressMesh(const engine::Ref<engine::SceneNode>& node);
    void ClearSkeleton();
    void ClearMesh();
    void Release(const engine::Ref<engine::SceneNode>& node, const std::string& name) const;
    /// Takes the instance's material component, which reads its renderers while they are shown.
    void TakeMaterialComponent(const engine::Ref<engine::SceneNode>& node);
    void ApplyEffectQuality(engine::SceneNode& node, bool ctrlParticle);

    void ResetPlacement(engine::SceneNode& node) const;
    std::shared_ptr<XAvatarPart> Self() { return engine::Share(*this); }

    template <class Look>
    void ApplyLook(const std::string& shaderName, Look&& look);

    // What a part added again with what it has reads comes first, after the flags and right
    // behind the reference count that the call's result takes, in two or three cache lines.
    int m_AttachPartType;
    AvatarPartNames m_Names;
    engine::Ref<XAvatar> m_XAvatar;
    int m_PartType;
    Slot m_Skeleton;
    Slot m_Mesh;
    engine::Ref<XAvatarSkinned> m_XAvatarSkinned;
    /// Of the mesh instance, found once: quality changes ask for it again and again.
    engine::Ref<XEffectVisible> m_MeshEffectTiers;
    engine::Ref<engine::SkinnedMeshRenderer> m_SkinnedMeshRenderer;
    BoneMap m_AllBones;
    /// The scripts are being told that the skeleton goes.
    bool m_IsReleasingSkeleton = false;

    AvatarPartAnimation m_Animation;

    AvatarBoneEffects m_BoneEffects;

    AvatarPartLooks m_Looks;
};

}  // namespace xgame
