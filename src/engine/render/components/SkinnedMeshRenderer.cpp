/*
 * Places a mesh's bones in the world for the shader and works out bounds that follow the root
 * bone. Collecting first asks for the local bounds, and only a renderer in sight goes on to fill
 * the palette and add its items. The palette is one buffer, refilled on each such pass and shared
 * by all the items of that pass.
 */
#include "engine/render/components/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/render/shader/ShaderVariant.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace engine {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Stored<&SkinnedMeshRenderer::m_Mesh>("sharedMesh")
        .Stored<&SkinnedMeshRenderer::m_Bones>("bones")
        .Stored<&SkinnedMeshRenderer::m_RootBone>("rootBone")
        .Property<&SkinnedMeshRenderer::GetSharedMesh, &SkinnedMeshRenderer::SetSharedMesh>(
            "sharedMesh")
        .Property<&SkinnedMeshRenderer::GetBones, &SkinnedMeshRenderer::SetBones>("bones")
        .Property<&SkinnedMeshRenderer::GetRootBone, &SkinnedMeshRenderer::SetRootBone>("rootBone")
        .Property<&SkinnedMeshRenderer::GetRootBounds, &SkinnedMeshRenderer::SetRootBounds>(
            "localBounds");
}

Bounds SkinnedMeshRenderer::GetRootBounds() const {
    // Bounds that were set win, even without a mesh. The default is worked out on each call and
    // not stored, so it follows a change of mesh or root bone.
    if (m_LocalBounds || !m_Mesh) return m_LocalBounds.value_or(Bounds());
    // The mesh's box as it stood around the root bone, with room for the limbs to reach out.
    Bounds bounds = m_Mesh->GetBounds();
    const auto root = std::ranges::find(m_Bones, m_RootBone);
    const auto index = static_cast<std::size_t>(root - m_Bones.begin());
    // A bind pose takes the mesh's space to its bone's space. A root that is not in the list, or
    // has no bind pose, leaves the box in the mesh's space.
    if (m_RootBone && root != m_Bones.end() && index < m_Mesh->GetBindPoses().size()) {
        bounds = bounds.Transformed(m_Mesh->GetBindPoses()[index]);
    }
    // Half-extents of 1, 2 and 0.5 give a reach of 3, so a cube 6 wide.
    const float reach = kReach * std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
    return {bounds.center, Vector3::One() * (2 * reach)};
}

Bounds SkinnedMeshRenderer::GetLocalBounds() const {
    const Bounds bounds = GetRootBounds();
    const Transform& space = BoundsSpace();
    if (&space == &GetTransform()) return bounds;
    // The renderer's base places the bounds by its own node.
    return bounds.Transformed(GetTransform().GetWorldToLocal() * space.GetLocalToWorld());
}

const Transform& SkinnedMeshRenderer::BoundsSpace() const {
    return m_RootBone ? *m_RootBone : GetTransform();
}

void SkinnedMeshRenderer::AddItems(DrawList& list, DrawItem item) const {
    if (!m_Mesh || m_Mesh->GetSubMeshes().empty()) return;
    // Follows the mesh check, as it reads the mesh unchecked, and comes before the items take the
    // palette.
    FillPalette();
    item.mesh = m_Mesh.Get();
    item.bones = m_Palette;
    const auto subMeshes = m_Mesh->GetSubMeshes();
    const Materials& materials = GetSharedMaterials();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        item.range = subMeshes[std::min(i, subMeshes.size() - 1)];
        AddItem(list, item, materials[i]);
    }
}

// With three bones used and two in the list, entries 0 and 1 follow their bones and entry 2 gets
// the node's own matrix. Bones past `kMaxBones` get no entry.
void SkinnedMeshRenderer::FillPalette() const {
    const auto count =
        static_cast<std::size_t>(std::min(m_Mesh->GetBonesUsed(), ShaderVariant::kMaxBones));
    const std::vector<Matrix4>& bindPoses = m_Mesh->GetBindPoses();
    const Matrix4& rest = GetTransform().GetLocalToWorld();
    m_Palette.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Transform* bone = i < m_Bones.size() && m_Bones[i] ? m_Bones[i].Get() : nullptr;
        if (!bone) {
            m_Palette[i] = rest;
        } else if (i < bindPoses.size()) {
            m_Palette[i] = bone->GetLocalToWorld() * bindPoses[i];
        } else {
            // Without a bind pose, vertices are taken as already being in the bone's space.
            m_Palette[i] = bone->GetLocalToWorld();
        }
    }
}

}  // namespace engine
