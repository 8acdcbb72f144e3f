#pragma once

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/world/Component.h"

namespace engine {

/// Gives its scene a navigation mesh. The packer bakes `navMeshData` from the scene's colliders
/// on `layers`, with these `settings`; while enabled, it is the mesh that queries search.
class NavMeshSurface final : public Component {
public:
    static void Describe(TypeBuilder<NavMeshSurface>& type);

    const NavMeshBuildSettings& GetSettings() const { return m_Settings; }
    int GetLayerMask() const { return m_Layers; }
    /// The area of each layer's triangles, by layer; 0 for a layer not listed.
    int GetAreaOfLayer(int layer) const;
    const Ref<NavMeshData>& GetData() const { return m_Data; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckFields();

    Ref<NavMeshData> m_Data;
    NavMeshBuildSettings m_Settings;
    int m_Layers = -1;
    std::vector<int> m_Areas;
};

}  // namespace engine
