#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/math/Color.h"
#include "engine/script/Describable.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace xgame {
namespace AssetManagement {
class AssetInternalLoader;
}

namespace XGame::Scene {

/// Burns a dead body away: swaps its material for the loaded dissolve material, whose threshold
/// then runs from 0 to 1 over two seconds of the fight clock.
class EtDeadDissolveAgent : public engine::SharedObject {
public:
    static constexpr const char* kMaterialName = "Custom_DissolveEffect.mat";
    /// Threshold per second.
    static constexpr float kSpeed = 0.5f;

    static void Describe(engine::TypeBuilder<EtDeadDissolveAgent>& type);

    ~EtDeadDissolveAgent() override;

    const engine::Ref<engine::SkinnedMeshRenderer>& GetRenderer() const { return m_Renderer; }
    /// A new renderer's shared material is the one that comes back.
    void SetRenderer(const engine::Ref<engine::SkinnedMeshRenderer>& renderer);

    /// Not while dissolving. A colour other than transparent black becomes the edge colour.
    void PlayDissovle(engine::Color color);
    /// Swaps the material in, loading it first if need be.
    void DoReflective();
    void LoadDone(AssetManagement::AssetInternalLoader& load);
    void Update(float deltaTime, float time);
    /// Puts the body's material back and forgets a pending swap.
    void CanelReflective();
    void Reset();
    /// Also gives back the dissolve material and forgets the renderer.
    void Clean();

    bool IsDissolving() const { return m_Breflective; }
    float GetAutoTime() const { return m_AutoTime; }
    engine::Color GetPColor() const { return m_PColor; }

private:
    void Swap();
    void Detach();

    engine::Ref<engine::SkinnedMeshRenderer> m_Renderer;
    engine::Ref<engine::Material> m_OldMaterial;
    engine::Ref<engine::Material> m_ColorMaterial;
    bool m_Breflective = false;
    /// A swap waits for the load.
    bool m_IsSwapPending = false;
    float m_AutoTime = 0;
    std::shared_ptr<AssetManagement::AssetInternalLoader> m_Loader;
    engine::Color m_PColor = engine::Color::Red();
};

}  // namespace XGame::Scene
}  // namespace xgame
