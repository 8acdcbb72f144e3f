/*
 * Moves four back-light values between the component and a material, and registers the fields for
 * content and scripts. ReadFrom and ApplyTo use the same property ids, so values read from a
 * material can later be written back to it unchanged.
 */
#include "scene/looks/DiffuseData.h"

#include "engine/render/Material.h"
#include "engine/script/TypeBuilder.h"
#include "scene/looks/LookProperties.h"

namespace xgame::XGame::Scene {

void DiffuseData::Describe(engine::TypeBuilder<DiffuseData>& type) {
    type.StoredField<&DiffuseData::scene>("scene")
        .StoredField<&DiffuseData::color>("color")
        .StoredField<&DiffuseData::exponent>("exponent")
        .StoredField<&DiffuseData::offset>("offset")
        .StoredField<&DiffuseData::dirction>("dirction");
}

// Only the colour property is looked up, and it stands for all four. EtDiffuseAgent asks this
// before it reads or writes.
bool DiffuseData::HasDiffuse(const engine::Material& material) {
    return material.HasProperty(GetLookProperties().diffuseColor);
}

void DiffuseData::ApplyTo(engine::Material& material) const {
    const LookProperties& ids = GetLookProperties();
    material.SetColor(ids.diffuseColor, color);
    material.SetFloat(ids.diffuseOffset, offset);
    material.SetFloat(ids.diffuseExponent, exponent);
    material.SetVector(ids.diffuseDir, dirction);
}

// Leaves the scene name alone, so a record keeps the name it was given.
void DiffuseData::ReadFrom(const engine::Material& material) {
    const LookProperties& ids = GetLookProperties();
    color = material.GetColor(ids.diffuseColor);
    offset = material.GetFloat(ids.diffuseOffset);
    exponent = material.GetFloat(ids.diffuseExponent);
    dirction = material.GetVector(ids.diffuseDir);
}

}  // namespace xgame::XGame::Scene
