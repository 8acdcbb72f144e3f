#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/device/input/Keystroke.h"
#include "engine/device/input/Touch.h"
#include "engine/math/Rect.h"

namespace engine {

/// Mouse, touches, keys and typing as they stand in this frame, in screen pixels from the bottom
/// left. The window, tests and scripts all feed it through the `Inject` functions, which take
/// effect at the start of a later frame. A frame sees at most one press or release of each pointer,
/// at the place where it happened; what follows waits, so that no quick tap is lost. Main thread
/// only.
class Input {
public:
    /// 0 is the left button, 1 the right and 2 the middle one. Others are never down.
    static constexpr int kMouseButtonCount = 3;

    /// Position and delta also follow the first finger; the buttons do not.
    static Vector2 GetMousePosition();
    static Vector2 GetMouseDelta();
    /// In notches; positive y is away from the user.
    static Vector2 GetScrollDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// Oldest first. A touch is listed for the last time in the frame in which it ends.
    static std::span<const Touch> GetTouches();
    static int GetTouchCount() { return static_cast<int>(GetTouches().size()); }
    /// Throws when there is no such touch.
    static Touch GetTouch(int index);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Mouse buttons count too.
    static bool IsAnyKeyHeld();

    /// This frame's typing, in order.
    static std::span<const Keystroke> GetKeystrokes();
    /// What an input method is still composing.
    static const std::string& GetComposition();
    /// A text field sets its place on the screen while it has the focus: that switches text input
    /// on, and puts the input method's window beside it.
    static void SetTextInputArea(std::optional<Rect> area);
    static std::optional<Rect> GetTextInputArea();
    static const std::string& GetClipboard();
    static void SetClipboard(std::string text);

    /// A virtual axis, or "Mouse X", "Mouse Y" or "Mouse ScrollWheel"; 0 for any other name.
    static float GetAxis(std::string_view name);
    /// Makes the virtual axis if need be. The value holds at once, and until it is set again.
    static void SetAxis(std::string_view name, float value);
    static bool HasAxis(std::string_view name);
    static void RemoveAxis(std::string_view name);

    static void InjectMouseMove(Vector2 position);
    static void InjectMouseButton(int button, bool isDown);
    /// Moves there, presses the left button and releases it: two frames.
    static void InjectClick(Vector2 position);
    static void InjectScroll(Vector2 notches);
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 position);
    /// Pressing a key that is held repeats it.
    static void InjectKey(KeyCode key, bool isDown);
    /// Also ends the composition.
    static void InjectText(std::string text);
    static void InjectComposition(std::string text);

    /// The frame loop calls this first.
    static void BeginFrame();
};

}  // namespace engine
