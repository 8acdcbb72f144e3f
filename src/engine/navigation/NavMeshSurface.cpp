/*
 * Puts a scene's baked mesh into NavMeshWorld when the component is enabled and asks for its
 * removal when it is disabled. The stored settings and the layer areas pass CheckFields after they
 * are read.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"
#include "engine/world/Scene.h"
#include "engine/world/SceneNode.h"

namespace engine {

void NavMeshSurface::Describe(TypeBuilder<NavMeshSurface>& type) {
    type.StoredField<&NavMeshSurface::m_Data>("navMeshData")
        .StoredProperty<&NavMeshSurface::m_Settings, &NavMeshSurface::GetSettings>("settings")
        .StoredProperty<&NavMeshSurface::m_Layers, &NavMeshSurface::GetLayerMask>("layers")
        .Stored<&NavMeshSurface::m_Areas>("areas")
        .AfterRead<&NavMeshSurface::CheckFields>();
}

int NavMeshSurface::GetAreaOfLayer(int layer) const {
    return layer >= 0 && layer < std::ssize(m_Areas) ? m_Areas[layer] : 0;
}

// The list may be shorter than Layers::kCount, because GetAreaOfLayer gives 0 past its end: with
// two areas listed, layer 5 gets 0. Areas 0 to 15 pass; 16 throws.
void NavMeshSurface::CheckFields() {
    m_Settings.Check();
    if (std::ssize(m_Areas) > Layers::kCount)
        throw std::invalid_argument("areas: one for each layer");
    for (const int area : m_Areas) {
        if (area < 0 || area > NavMeshData::kMaxArea)
            throw std::out_of_range("areas: no such area");
    }
}

void NavMeshSurface::OnEnable() {
    if (!m_Data) return;
    const std::string& scene = GetNode().GetScene().GetName();
    // A mesh baked for another scene is not added, so its polygons cannot answer queries for
    // geometry that they do not match.
    if (m_Data->GetSceneName() != scene) {
        return LogWarning(
            Format("{0}: the navigation mesh was baked for the scene \"{1}\": "
                   "navigation is off until the scene is packed again",
                   scene, m_Data->GetSceneName()));
    }
    NavMeshWorld::Get().Add(m_Data);
}

void NavMeshSurface::OnDisable() {
    if (m_Data) NavMeshWorld::Get().Remove(*m_Data);
}

}  // namespace engine
