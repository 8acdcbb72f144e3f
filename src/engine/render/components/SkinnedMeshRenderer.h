#pragma once

#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/components/Renderer.h"

namespace engine {

/// Draws a mesh bent by a skeleton, on the graphics processor, four bones to a vertex.
///
/// Bone n of the mesh follows `bones[n]`. The list may be shorter than the mesh needs, or hold
/// destroyed bones: the vertices of a missing bone keep the place that the mesh gives them on the
/// renderer's node.
class SkinnedMeshRenderer : public Renderer {
public:
    using Bones = std::vector<Ref<Transform>>;

    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    const Ref<Mesh>& GetSharedMesh() const { return m_Mesh; }
    void SetSharedMesh(const Ref<Mesh>& mesh) { m_Mesh = mesh; }
    const Bones& GetBones() const { return m_Bones; }
    void SetBones(const Bones& bones) { m_Bones = bones; }
    /// What the bounds follow; the renderer's node when there is none.
    const Ref<Transform>& GetRootBone() const { return m_RootBone; }
    void SetRootBone(const Ref<Transform>& bone) { m_RootBone = bone; }

    /// How far, in its longest half-extent, a mesh may move from its bind pose within the bounds
    /// that it gets by default.
    static constexpr float kReach = 1.5f;

    /// In the root bone's space. Unless set, a cube around the mesh's bind pose.
    Bounds GetRootBounds() const;
    void SetRootBounds(const Bounds& bounds) { m_LocalBounds = bounds; }

private:
    Bounds GetLocalBounds() const override;
    void AddItems(DrawList& list, DrawItem item) const override;
    void FillPalette() const;
    const Transform& BoundsSpace() const;

    Ref<Mesh> m_Mesh;
    Bones m_Bones;
    Ref<Transform> m_RootBone;
    std::optional<Bounds> m_LocalBounds;
    /// The bones' matrices from the mesh's space to the world, made anew for each drawing.
    mutable std::vector<Matrix4> m_Palette;
};

}  // namespace engine
