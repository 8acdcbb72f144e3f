/*
 * Gives the look code one set of shader property ids, so that a flash does not have to resolve
 * names again.
 */
#pragma once

#include "engine/render/shader/PropertyId.h"

namespace xgame::XGame::Scene {

/// The material properties that the look agents change, resolved once for the process.
struct LookProperties {
    engine::PropertyId flashColor = "_FlashColor";
    // A material that has this property flashes through this group; without it the scattering
    // group below is tried.
    engine::PropertyId colorRange = "_ColorRange";
    engine::PropertyId matCapPower = "_MatCapPower";
    engine::PropertyId diffuseColor = "_DiffuseScatteringColor";
    engine::PropertyId diffuseOffset = "_DiffuseScatteringOffset";
    engine::PropertyId diffuseExponent = "_DiffuseScatteringExponent";
    engine::PropertyId diffuseDir = "_DiffuseScatteringDir";
    engine::PropertyId mainTex = "_MainTex";
    engine::PropertyId dissolveThreshold = "_DissolveThreshold";
    engine::PropertyId dissolveEdgeColor = "_DissolveEdgeColor";
};

// Refers to a static object, so the reference can be kept.
const LookProperties& GetLookProperties();

}  // namespace xgame::XGame::Scene
