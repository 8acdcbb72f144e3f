#pragma once

#include <string>

#include "engine/canvas/events/Handlers.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace engine {
class Graphic;
}

namespace xgame::XGUI {

/// The on-screen movement stick. It feeds two named virtual axes and reports taps and double taps.
/// Its node needs a child "Background", whose child "Pivot" is the knob.
class XJoystick : public engine::Component,
                  public engine::PointerDownHandler,
                  public engine::PointerUpHandler,
                  public engine::DragHandler {
public:
    enum class AxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };
    static constexpr engine::Enumerator<AxisOption> kAxisOptionNames[] = {
        {"Both", AxisOption::Both},
        {"OnlyHorizontal", AxisOption::OnlyHorizontal},
        {"OnlyVertical", AxisOption::OnlyVertical}};

    /// Seconds within which a second tap makes a double tap.
    static constexpr float kClickPressTime = 0.2f;

    static void Describe(engine::TypeBuilder<XJoystick>& type);

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;

    bool IsDown() const { return m_IsDown; }

    /// The background jumps to the press and comes back at the release.
    bool followDownPos = false;
    /// How far the knob may move, in local units.
    int movementRange = 100;
    /// The axes carry the direction at the length `MovementRange`, which scripts rely on; else
    /// the offset as a share of the range.
    bool isNormalized = true;
    AxisOption axesToUse = AxisOption::Both;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    engine::Callback<void()> onSingleCall;
    engine::Callback<void()> onDoubleCall;
    /// The alpha of the idle stick, and the seconds that its fades take.
    float fadeUp = 0.5f;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnFrame() override;

    void PlayEffect(bool isInstant);
    void UpdatePivotPosition(const engine::PointerEvent& event);
    void UpdateVirtualAxes(engine::Vector2 value);
    void OnUp();
    void SetAxis(const std::string& name, float value) const;

    bool m_CallSingle = false;
    float m_FirstClickTime = 0;
    bool m_OneClick = false;
    bool m_IsDown = false;
    engine::Vector3 m_StartPos;
    /// The names of the axes taken at enabling, which disabling removes.
    std::string m_HorizontalVirtualAxis;
    std::string m_VerticalVirtualAxis;
    engine::Ref<engine::Transform> m_Background;
    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<engine::Transform> m_JoystickPivot;
    engine::Ref<engine::Graphic> m_BackgroundGraphic;
    engine::Ref<engine::Graphic> m_JoystickPivotGraphic;
};

}  // namespace xgame::XGUI
