#pragma once

#include "engine/canvas/effects/MeshEffect.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

/// Masks an image with a picture, which may turn, through a material of its own.
class XMask : public engine::MeshEffect {
public:
    static void Describe(engine::TypeBuilder<XMask>& type);

    void ModifyMesh(engine::VertexBuilder& mesh) override;
    void SetUvAdd(float value);

    engine::Ref<engine::Sprite> sprite;
    /// Above 0 the mask turns.
    float maskRotateSpeed = 0;
    /// A shift of the mask's texture coordinates, from -1 to 1.
    float uvAdd = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetRotatingUv2(engine::VertexBuilder& mesh) const;

    engine::Ref<engine::Material> m_Material;
};
