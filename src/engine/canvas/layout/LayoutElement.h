/*
 * Holds a node's size overrides and its opt-out from the parent's group. Each setter goes through
 * `SetAndMark`, so a new value marks the layout dirty and an equal one does nothing.
 * `GetLayoutSizes` then reports the fields for one axis.
 */
#pragma once

#include "engine/canvas/layout/LayoutComponent.h"
#include "engine/canvas/layout/LayoutSource.h"

namespace engine {

/// Overrides the sizes that its node's graphic or group asks for. A negative size overrides
/// nothing.
class LayoutElement : public LayoutComponent, public LayoutSource {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    /// Whether the parent's group passes this node over.
    bool GetIgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool value) { SetAndMark(m_IgnoreLayout, value); }

    float GetMinWidth() const { return m_MinWidth; }
    // Negative values are stored as they come, so setting -1 withdraws the override.
    void SetMinWidth(float value) { SetAndMark(m_MinWidth, value); }
    float GetMinHeight() const { return m_MinHeight; }
    void SetMinHeight(float value) { SetAndMark(m_MinHeight, value); }
    float GetPreferredWidth() const { return m_PreferredWidth; }
    void SetPreferredWidth(float value) { SetAndMark(m_PreferredWidth, value); }
    float GetPreferredHeight() const { return m_PreferredHeight; }
    void SetPreferredHeight(float value) { SetAndMark(m_PreferredHeight, value); }
    float GetFlexibleWidth() const { return m_FlexibleWidth; }
    void SetFlexibleWidth(float value) { SetAndMark(m_FlexibleWidth, value); }
    float GetFlexibleHeight() const { return m_FlexibleHeight; }
    void SetFlexibleHeight(float value) { SetAndMark(m_FlexibleHeight, value); }

    LayoutSizes GetLayoutSizes(int axis) override;
    // Ranks above sources that keep the default of 0, `LayoutGroup` among them, so that a size set
    // here wins over theirs.
    int GetLayoutPriority() const override { return 1; }

private:
    bool m_IgnoreLayout = false;
    // All six sizes start out as no wish.
    float m_MinWidth = -1;
    float m_MinHeight = -1;
    float m_PreferredWidth = -1;
    float m_PreferredHeight = -1;
    float m_FlexibleWidth = -1;
    float m_FlexibleHeight = -1;
};

}  // namespace engine
