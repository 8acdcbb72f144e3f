#pragma once

#include "engine/canvas/controls/ScrollRect.h"

namespace xgame::XGUI {

class XSlider;

/// A scroll rect that can glide to a place, and keeps arrows and a slider in step with itself.
class XScrollRect : public engine::ScrollRect {
public:
    static void Describe(engine::TypeBuilder<XScrollRect>& type);

    /// Glides the content to an anchored position, on the unscaled clock, until a drag begins.
    void ScrollToPosition(engine::Vector2 value, float smoothTime);
    void ScrollToNextPage() { ScrollByPages(1); }
    void ScrollToPrevPage() { ScrollByPages(-1); }
    /// With a time of 0 these jump, and only vertically.
    void ScrollToTop(float smoothTime);
    void ScrollToBottom(float smoothTime);
    /// `target` within the content's bounds, if `checkScrollValid` asks for that.
    engine::Vector2 ScrollValid(engine::Vector2 target) const;

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    engine::Callback<void()> onBeginDrag;
    engine::Callback<void()> onEndDrag;
    bool checkScrollValid = true;
    /// How far the content last moved, glides aside. It tells a drag from a tap.
    float positionOffset = 0;
    /// The normalised positions from which the arrows towards each end hide.
    float upLimit = 0.98f;
    float downLimit = 0.015f;

protected:
    void SetContentAnchoredPosition(engine::Vector2 position) override;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static constexpr float kPageSmoothTime = 0.1f;
    static constexpr float kArrivalDistance = 0.1f;

    void ScrollByPages(float pages);
    /// By how much the content is larger than the view.
    engine::Vector2 GetOverhang() const;
    void ShowPosition();
    void VisibleArrow();
    void FollowSlider(float value);

    engine::Ref<engine::SceneNode> m_UpArrow;
    engine::Ref<engine::SceneNode> m_DownArrow;
    engine::Ref<engine::SceneNode> m_LeftArrow;
    engine::Ref<engine::SceneNode> m_RightArrow;
    engine::Ref<XSlider> m_VerticalSlider;

    bool m_ScrollToing = false;
    float m_SmoothTime = kPageSmoothTime;
    engine::Vector2 m_ScrollTo;
    engine::Vector2 m_CVelocity;
    engine::Vector2 m_OldTimePostion;
};

}  // namespace xgame::XGUI
