#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/world/Component.h"
#include "scene/avatar/AvatarBones.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace xgame {

class XAvatarSkinned;
class XStoryAvatar;

/// One part of a cut-scene character: a skeleton and a mesh instance, bound to its own bones or to
/// those of the part it hangs on.
class XStoryAvatarPart : public engine::Component {
public:
    using BoneMap = AvatarBones::Map;

    static void Describe(engine::TypeBuilder<XStoryAvatarPart>& type);

    /// Installs the instances given; an absent one leaves the part's own in place.
    void SetPartData(int partType, const engine::Ref<engine::SceneNode>& mesh,
                     const engine::Ref<engine::SceneNode>& skeleton, int attachPartType,
                     const std::optional<std::string>& attachBoneName);
    /// Empties the part: mesh first, then skeleton.
    void Clear();
    void ClearMesh();
    void ClearSkeleton();
    void OnAttachSkeletionChange(const engine::Ref<XStoryAvatarPart>& part);
    void OnAttachPreSkeletionChange(const engine::Ref<XStoryAvatarPart>& part);
    void UpdateBones();
    void UpdateShadow(bool isRemove);
    engine::Ref<engine::Transform> GetBone(const std::optional<std::string>& name);
    /// Takes the instance's children onto the bones that their names give.
    void LoadBoneEffect(const engine::Ref<engine::SceneNode>& instance);

    int GetPartType() const { return m_PartType; }
    int GetAttachPartType() const { return m_AttachPartType; }
    const std::string& GetAttachBoneName() const { return m_AttachBoneName; }
    const engine::Ref<engine::SceneNode>& GetSkeletonSceneNode() const { return m_Skeleton; }
    const engine::Ref<engine::SceneNode>& GetMeshSceneNode() const { return m_Mesh; }
    engine::Ref<engine::Transform> GetTransformSkeleton() const;
    engine::Ref<engine::Transform> GetTransformMesh() const;
    /// Null when the skeleton has no active node.
    const BoneMap* GetAllBones();
    const engine::Ref<XAvatarSkinned>& GetXAvatarSkinned() const { return m_XAvatarSkinned; }
    const engine::Ref<engine::SkinnedMeshRenderer>& GetSkinnedMeshRenderer();
    XStoryAvatarPart* GetAttachTargetPart() const;
    const engine::Ref<engine::Transform>& GetBoneEffRoot() const { return m_BoneEffRoot; }

    engine::Ref<XStoryAvatar> xStoryAvatar;
    /// The mesh hangs under the skeleton and keeps the bones it was made with.
    bool optimeizeSceneNodes = false;

private:
    void InstallSkeleton(const engine::Ref<engine::SceneNode>& skeleton);
    void InstallMesh(const engine::Ref<engine::SceneNode>& mesh);
    /// Parents the instance under the avatar's node with neutral local values.
    void Adopt(engine::SceneNode& instance, bool active);
    void HangOn(engine::Transform& bone);
    void BindSkin(const BoneMap& bones);
    void SetMatQuality(const engine::Ref<engine::SceneNode>& instance);
    bool IsUI() const;

    int m_PartType = -1;
    int m_AttachPartType = -1;
    std::string m_AttachBoneName;
    engine::Ref<engine::SceneNode> m_Skeleton;
    engine::Ref<engine::SceneNode> m_Mesh;
    BoneMap m_AllBones;
    engine::Ref<XAvatarSkinned> m_XAvatarSkinned;
    engine::Ref<engine::SkinnedMeshRenderer> m_SkinnedMeshRenderer;
    engine::Ref<engine::Transform> m_BoneEffRoot;
    std::vector<engine::Ref<engine::Transform>> m_BoneEffChilds;
    /// The scripts are being told that the skeleton goes.
    bool m_IsReleasingSkeleton = false;
};

}  // namespace xgame
