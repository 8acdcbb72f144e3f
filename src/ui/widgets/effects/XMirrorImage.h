#pragma once

#include "engine/canvas/effects/MeshEffect.h"

namespace engine {
class Image;
struct Vertex;
}  // namespace engine

/// Draws one half of an image and its mirror image beside it, so that a symmetric picture needs
/// only half a sprite.
class XMirrorImage : public engine::MeshEffect {
public:
    enum class MirrorDirection { Right, Left };
    static constexpr engine::Enumerator<MirrorDirection> kMirrorDirectionNames[] = {
        {"Right", MirrorDirection::Right}, {"Left", MirrorDirection::Left}};

    static void Describe(engine::TypeBuilder<XMirrorImage>& type);

    void ModifyMesh(engine::VertexBuilder& mesh) override;

    /// Which half is the mirrored copy.
    MirrorDirection mirrorDirection = MirrorDirection::Right;
    /// The gap between the halves.
    float offset = 0;

private:
    void Shrink(std::span<engine::Vertex> vertices, float x, float width) const;

    engine::Ref<engine::Image> m_TargetImage;
};
