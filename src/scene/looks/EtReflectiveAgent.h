#pragma once

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/math/Color.h"
#include "engine/script/Describable.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace xgame::XGame::Scene {

/// Flashes a body in a colour, through its shared material's flash properties or, lacking those,
/// its back-light ones: briefly when hit, or lastingly until cancelled. Bodies that share the
/// material flash together, and it gets its own values back when the last of them stops.
class EtReflectiveAgent : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<EtReflectiveAgent>& type);

    ~EtReflectiveAgent() override;

    const engine::Ref<engine::SkinnedMeshRenderer>& GetRenderer() const { return m_Renderer; }
    void SetRenderer(const engine::Ref<engine::SkinnedMeshRenderer>& renderer);

    /// A white flash of `power` for `time` seconds of the fight clock; not over a lasting colour.
    void PlayHitWither(float power, float time);
    /// A lasting flash in red (1), green (2), yellow (3) or else white, without an end of its own.
    void OnReflective(int colorT, float range);
    void DoReflective(engine::Color colora, float range);
    void CanelReflective();
    /// Ends a timed flash once the fight clock `time` has passed its end.
    void Update(float deltaTime, float time);
    void Reset();
    /// Resets and forgets the renderer.
    void Clean();

    bool IsReflective() const { return m_Breflective; }
    float GetAutoClearTime() const { return m_AutoClearTime; }

private:
    /// Stops holding the flashed material; the last holder puts its values back.
    void Release();

    engine::Ref<engine::SkinnedMeshRenderer> m_Renderer;
    /// The material whose values this agent's flash changed, while it does.
    engine::Ref<engine::Material> m_Held;
    bool m_Breflective = false;
    float m_AutoClearTime = 0;
};

}  // namespace xgame::XGame::Scene
