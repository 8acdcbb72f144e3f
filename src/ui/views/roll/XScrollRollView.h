#pragma once

#include <vector>

#include "engine/base/WalkList.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/math/Curve.h"
#include "ui/views/XView.h"

namespace xgame::XGUI {

class XScrollRollViewItem;

/// An endless horizontal carousel. A few copies of one template stand on curves that map their
/// time values to place, scale and opacity; those that leave one side come back on the other
/// with the next index of a ring of `dataCount`. Every slide ends with an item centred at 0.5.
class XScrollRollView : public XView,
                        public engine::BeginDragHandler,
                        public engine::DragHandler,
                        public engine::EndDragHandler,
                        public engine::PointerClickHandler {
public:
    using Item = engine::Ref<XScrollRollViewItem>;

    static void Describe(engine::TypeBuilder<XScrollRollView>& type);

    /// Gives the items the indices that follow the first's, and renders them all this frame.
    void ForceRefresh();
    /// Slides the item of that data index to the centre; a speed of 0 takes the usual one.
    void ScrollToIndex(int index, float speed);
    /// Moves the items that a step of `v` has carried off one end of the ring to the other end.
    void Check(float v);

    float GetApa(float v) const { return apaCurve.Evaluate(v); }
    float GetPosition(float v) const { return positionCurve.Evaluate(v) * m_Width; }
    float GetScale(float v) const { return scaleCurve.Evaluate(v) * m_MaxScale; }
    std::vector<Item> GetItems() const;

    void ClearEvent() override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    void OnPointerClick(engine::PointerEvent& event) override;

    /// Once for each copy, as it is made.
    engine::Callback<void(const Item&)> creatEvent;
    /// With the centred item, when a slide ends.
    engine::Callback<void(const Item&)> selectEvent;

    engine::Curve positionCurve;
    engine::Curve scaleCurve;
    engine::Curve apaCurve;

protected:
    void OnEnable() override;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void Init();
    void AnimToEnd(float distance);
    /// Moves every item, taking the last one near the centre as the current one.
    void MoveAll(float value);
    void SortByScale();
    int Next(int index) const;
    int Previous(int index) const;

    engine::Ref<engine::SceneNode> m_Preset;
    float m_AnimaSpeed = 0.5f;
    float m_ScrollSpeed = 0;
    float m_MaxScale = 1;
    float m_Spacing = 0.2f;
    float m_StartValue = 0.1f;
    float m_VMax = 1;
    int m_DataCount = 0;

    /// Kept in order of time value; scripts may move items from inside any walk over them.
    engine::WalkList<Item> m_Items;
    /// Kept between frames, so that sorting allocates nothing.
    std::vector<Item> m_Sorted;
    float m_Width = 0;
    engine::Vector2 m_StartPoint;
    /// Pointer travel since the drag began; zero outside a drag.
    engine::Vector2 m_AddVect;
    bool m_PlayerAnima = false;
    int m_LastIndex = 0;
    int m_FirstIndex = 0;
    bool m_Recalculate = false;
    float m_AddV = 0;
    float m_Vk = 1;
    float m_Vtotal = 0;
    Item m_Current;
    bool m_IsInit = false;
};

}  // namespace xgame::XGUI
