#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/world/Component.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace xgame {

/// A scene effect that `XSceneEffectLODGrop` puts out beyond `m_distance` from the main camera,
/// and whose particle budgets it scales by closeness when the effect comes back into range.
class XSceneEffectLOD : public engine::Component {
public:
    static constexpr float kDefaultDistance = 50;
    /// Closeness in per cent, 0 at `m_distance` and 100 at the camera, up to which each scale
    /// holds.
    static constexpr std::array<float, 5> kDistancePercents = {20, 40, 60, 80, 100};
    static constexpr std::array<float, 5> kScalesPercents = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

    static void Describe(engine::TypeBuilder<XSceneEffectLOD>& type);

    /// Gives each active particle system the share of its starting budget that the distance
    /// earns, one particle at least.
    void AdjustmentMaxPartice(float distance);
    /// The share of the budgets at that distance.
    float ScaleAt(float distance) const;
    bool IsActiveOriginal() const { return m_ActiveOriginal; }
    /// The own transform, found again once lost.
    engine::Transform& GetOwnTransform();

    float distance = kDefaultDistance;

private:
    void OnStart() override;

    engine::Ref<engine::Transform> m_Transform;
    bool m_ActiveOriginal = false;
    std::vector<std::pair<engine::Ref<engine::ParticleSystem>, int>> m_Particles;
};

}  // namespace xgame
