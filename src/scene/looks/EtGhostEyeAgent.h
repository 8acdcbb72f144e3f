#pragma once

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace xgame::XGame::Scene {

/// Gives a body the see-through ghost-eye look in place of its material, and takes it back.
class EtGhostEyeAgent : public engine::SharedObject {
public:
    static constexpr const char* kShaderName = "X_Shader/D_Effect/GhostEye";

    static void Describe(engine::TypeBuilder<EtGhostEyeAgent>& type);

    const engine::Ref<engine::SkinnedMeshRenderer>& GetRenderer() const { return m_Renderer; }
    /// A new renderer's shared material is the one that comes back.
    void SetRenderer(const engine::Ref<engine::SkinnedMeshRenderer>& renderer);

    /// Nothing without the registered ghost-eye shader.
    void PlayGhostEye();
    /// Makes the ghost-eye material once, with the body's texture. The argument is not used.
    void GetColorMaterial(const engine::Ref<engine::Material>& srcMateria);
    /// Puts the body's material back.
    void Reset();
    /// Resets, so that a pooled body is no ghost, and forgets the renderer and materials.
    void Clean();

    bool IsGhostEye() const { return m_IsGhostEye; }

private:
    engine::Ref<engine::SkinnedMeshRenderer> m_Renderer;
    engine::Ref<engine::Material> m_OldMaterial;
    engine::Ref<engine::Material> m_ColorMaterial;
    bool m_IsGhostEye = false;
};

}  // namespace xgame::XGame::Scene
