#pragma once

#include "engine/world/Component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace xgame {

/// Swaps its renderer's material for another and back, when content asks.
class SceneMaterialSet : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneMaterialSet>& type);

    /// The index is not read: content passes one anyway.
    void SetMaterial(int index);
    /// Puts back the material that the renderer had when the component started.
    void ResetMaterial();

private:
    void OnStart() override;

    engine::Ref<engine::Material> m_NewMaterial;
    engine::Ref<engine::Material> m_OldMaterial;
    engine::Ref<engine::MeshRenderer> m_MeshRenderer;
};

}  // namespace xgame
