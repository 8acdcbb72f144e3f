#pragma once

#include <optional>

#include "engine/canvas/events/Handlers.h"
#include "engine/math/Rect.h"
#include "engine/world/Component.h"

namespace engine {

/// Moves its content behind a viewport by dragging and by the wheel, with inertia and elastic
/// edges, on the unscaled clock. It clips nothing: that takes a mask.
class ScrollRect : public Component,
                   public PrepareDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    /// What happens at the content's edges.
    enum class Movement { Unrestricted, Elastic, Clamped };

    static void Describe(TypeBuilder<ScrollRect>& type);

    /// The viewport, or else its own rectangle.
    Transform& GetViewRect() const;
    bool IsDragging() const { return m_Drag.has_value(); }
    void StopMovement() { velocity = {}; }

    /// (0, 0) shows the lower left of the content and (1, 1) the upper right. It leaves that range
    /// when over-scrolled, and is exactly 0 or 1 along an axis on which the content fits.
    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }

    void OnPrepareDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    Ref<Transform> content;
    Ref<Transform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movementType = Movement::Elastic;
    /// About how many seconds springing back takes.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the speed that is left after a second.
    float decelerationRate = 0.135f;
    /// Units for each notch of the wheel.
    float scrollSensitivity = 30;
    /// Units a second.
    Vector2 velocity;
    /// Once, late in each frame in which the content moved or a size changed, whoever did it.
    Callback<void(Vector2 normalizedPosition)> onValueChanged;

protected:
    /// Dragging, the wheel, inertia and the normalised positions all move the content through here.
    virtual void SetContentAnchoredPosition(Vector2 position);

    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Drag {
        int pointerId;
        Vector2 pointerStart;
        Vector2 contentStart;
    };
    struct Reported {
        Vector2 position;
        Vector2 contentSize;
        Vector2 viewSize;
        bool operator==(const Reported&) const = default;
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// In the view's space, grown about its pivot to at least the view's size.
    Rect GetContentBounds() const;
    /// What would bring the content back within its edges, were it at `position`.
    Vector2 GetCorrection(Vector2 position) const;
    /// `position`, without what it changes along an axis that does not scroll.
    Vector2 Constrain(Vector2 position) const;
    void ScrollTo(int axis, float normalized);
    void EnsureLaidOut();
    void Coast(float seconds);
    void Report();

    std::optional<Drag> m_Drag;
    std::optional<Reported> m_Reported;
    bool m_IsLaidOut = false;
};

}  // namespace engine
