#pragma once

#include "engine/world/Component.h"

namespace engine {
class CanvasGroup;
}

namespace xgame::XGUI {

class XScrollRollView;

/// One item of a roll carousel: its place on the carousel's curves is its time value.
class XScrollRollViewItem : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XScrollRollViewItem>& type);

    void Init(XScrollRollView& parent);
    /// Moves it along the curves by `value`, and places, fades and scales it there.
    void Drag(float value);

    float GetTimeValue() const { return m_TimeValue; }
    void SetTimeValue(float value) { m_TimeValue = value; }
    int GetIndex() const { return m_DataIndex; }
    void SetIndex(int index) { m_DataIndex = index; }
    float GetScaleValue() const { return m_ScaleValue; }

    /// When its data index has changed, and on every refresh.
    engine::Callback<void()> updateRender;
    engine::Callback<void()> onClick;
    /// After every move.
    engine::Callback<void()> onDrag;
    engine::Callback<void()> onDestroy;

protected:
    void OnDestroy() override;

private:
    engine::Ref<XScrollRollView> m_Parent;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_TimeValue = 0;
    float m_ScaleValue = 1;
    int m_DataIndex = 0;
};

}  // namespace xgame::XGUI
