/*
 * Scales the particle budgets of one effect in five steps by its closeness to a given distance's
 * origin. On start it joins the shared group and records each particle system's budget, from which
 * all later scaling is worked out.
 */
#include "scene/quality/XSceneEffectLOD.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "scene/quality/XSceneEffectLODGrop.h"

namespace xgame {

void XSceneEffectLOD::Describe(engine::TypeBuilder<XSceneEffectLOD>& type) {
    using E = XSceneEffectLOD;
    type.StoredField<&E::distance>("m_distance")
        .Property<&E::IsActiveOriginal>("active_original")
        .Property<[] { return kDistancePercents; }>("DISTANCE_PERCENTS")
        .Property<[] { return kScalesPercents; }>("SCALES_PERCENTS")
        .Method<&E::AdjustmentMaxPartice>("AdjustmentMaxPartice(distance)");
}

float XSceneEffectLOD::ScaleAt(float at) const {
    // An effect without a reach of its own counts as at the rim, which 0 / 0 would not say.
    const float share = distance > 0 ? std::min(at / distance, 1.0f) : 1.0f;
    // With a reach of 50 and a distance of 25 the closeness is 50; the first step at or above it
    // is 60, so the scale is 0.6. At the rim closeness 0 gives 0.2.
    const float closeness = std::floor((1 - share) * 100);
    const auto index = std::ranges::find_if(kDistancePercents,
                                            [&](float percent) { return percent >= closeness; });
    // A closeness above 100, as a negative distance gives, matches no step and takes the lowest
    // scale.
    return index == kDistancePercents.end()
               ? kScalesPercents[0]
               : kScalesPercents[static_cast<std::size_t>(index - kDistancePercents.begin())];
}

void XSceneEffectLOD::AdjustmentMaxPartice(float at) {
    const float scale = ScaleAt(at);
    for (const auto& [particles, budget] : m_Particles) {
        if (!particles || !particles->GetNode().IsActiveInHierarchy()) continue;
        // Scaling starts from the recorded budget, so repeated calls do not compound. At 0.2 a
        // budget of 30 becomes 6, and one of 3 is held at 1.
        const float scaled = scale * static_cast<float>(budget);
        particles->SetMaxParticles(std::max(1, engine::SaturateCast<int>(scaled)));
    }
}

engine::Transform& XSceneEffectLOD::GetOwnTransform() {
    if (!m_Transform) m_Transform = &GetTransform();
    return *m_Transform;
}

void XSceneEffectLOD::OnStart() {
    m_ActiveOriginal = GetNode().IsActiveSelf();
    XSceneEffectLODGrop::Instance().Add(this);
    for (engine::ParticleSystem* particles :
         GetNode().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        m_Particles.emplace_back(particles, particles->GetMaxParticles());
    }
}

}  // namespace xgame
