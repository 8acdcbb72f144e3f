#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace xgame {

/// Renders an assigned camera into a small square texture that a material shows: once after the
/// texture is made, then only while the main camera stands within `m_RenderDistance` of this
/// object. The camera never renders by itself.
class WorldProjection : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WorldProjection>& type);

    const engine::Ref<engine::RenderTexture>& GetTexture() const { return m_RenderTexture; }

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    void OnLateFrame() override;
    void RemakeTexture();

    engine::Ref<engine::Material> m_Material;
    engine::Ref<engine::Camera> m_Camera;
    int m_CullingMask = -1;
    int m_TextureSize = 256;
    float m_RenderDistance = 2;
    int m_OldTextureSize = 0;
    engine::Ref<engine::RenderTexture> m_RenderTexture;
    bool m_FirstRenderer = false;
    engine::Transform* m_Transform = nullptr;
};

}  // namespace xgame
