#pragma once

#include "engine/canvas/containers/CanvasContainer.h"

namespace engine {

/// Fades everything on and below its node, and can shut it off from the pointer.
class CanvasGroup : public CanvasContainer {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// Whether every group that holds `node` lets its controls be used.
    static bool AllowsInteraction(const Transform& node);

    /// Clamped to [0, 1].
    float GetAlpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// When false, the pointer goes through.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    bool IgnoresParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignores);

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace engine
