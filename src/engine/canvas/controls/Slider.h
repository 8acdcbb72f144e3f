#pragma once

#include "engine/canvas/controls/Selectable.h"

namespace engine {

/// A number in a range, set by dragging. It moves the anchors of its fill and its handle within
/// their parents; a fill that is a filled image gets a fill amount instead.
class Slider : public Selectable, public PrepareDragHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Describe(TypeBuilder<Slider>& type);

    float GetValue() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float GetNormalizedValue() const { return InverseLerp(m_MinValue, m_MaxValue, m_Value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(m_MinValue, m_MaxValue, fraction)); }

    float GetMinValue() const { return m_MinValue; }
    void SetMinValue(float value) { Configure(m_MinValue, value); }
    float GetMaxValue() const { return m_MaxValue; }
    void SetMaxValue(float value) { Configure(m_MaxValue, value); }
    bool HasWholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole) { Configure(m_WholeNumbers, whole); }
    Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction direction) { Configure(m_Direction, direction); }
    const Ref<Transform>& GetFillRect() const { return m_FillRect; }
    void SetFillRect(const Ref<Transform>& fill) { Configure(m_FillRect, fill); }
    const Ref<Transform>& GetHandleRect() const { return m_HandleRect; }
    void SetHandleRect(const Ref<Transform>& handle) { Configure(m_HandleRect, handle); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPrepareDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

    Callback<void(float value)> onValueChanged;

protected:
    /// Every change of the value comes through here.
    virtual void Set(float value, bool notify);

    void OnEnable() override;

private:
    template <class T>
    void Configure(T& field, const T& value) {
        field = value;
        Set(m_Value, true);
    }

    int GetAxis() const { return m_Direction >= Direction::BottomToTop ? 1 : 0; }
    bool IsReversed() const;
    /// The rectangle along which the pointer sets the value.
    Transform& GetTrack() const;
    void ShowValue();
    void Span(Transform& part, float from, float to) const;

    float m_Value = 0;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    Direction m_Direction = Direction::LeftToRight;
    Ref<Transform> m_FillRect;
    Ref<Transform> m_HandleRect;

    /// From the handle's pivot to where it was grabbed.
    Vector2 m_GrabOffset;
};

}  // namespace engine
