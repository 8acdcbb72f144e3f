#pragma once

#include "engine/base/Ref.h"
#include "engine/world/Component.h"

namespace engine {

/// A way between two places on the navigation mesh that the mesh itself lacks: a jump or a gate.
/// Paths use it while it is enabled; it takes its ends' places when enabled and when told.
class OffMeshLink final : public Component {
public:
    static void Describe(TypeBuilder<OffMeshLink>& type);

    Transform* GetStartTransform() const { return m_StartTransform.Get(); }
    void SetStartTransform(Transform* transform);
    Transform* GetEndTransform() const { return m_EndTransform.Get(); }
    void SetEndTransform(Transform* transform);
    /// False for a way from start to end only.
    bool IsBiDirectional() const { return m_BiDirectional; }
    void SetBiDirectional(bool biDirectional);
    int GetArea() const { return m_Area; }
    /// Throws for an area that does not exist.
    void SetArea(int area);
    bool IsActivated() const { return m_Activated; }
    void SetActivated(bool activated);

    /// Takes the ends' present places.
    void UpdatePositions();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Ref<Transform> m_StartTransform;
    Ref<Transform> m_EndTransform;
    bool m_BiDirectional = true;
    bool m_Activated = true;
    int m_Area = 0;
};

}  // namespace engine
