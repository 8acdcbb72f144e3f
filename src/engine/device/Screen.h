#pragma once

#include "engine/math/Rect.h"

namespace engine {

/// "Left" means that the device is turned to the left: its top edge is on the left.
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The area that the game draws on, in pixels. The window keeps it current; without one it is
/// whatever was set. Main thread only.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr int kMaxSide = 8192;

    static int GetWidth();
    static int GetHeight();
    static Vector2 GetSize();
    /// Each side is clamped to 1..`kMaxSide`. A window follows at the start of the next frame.
    static void SetSize(int width, int height);
    /// Changes the render resolution while the game runs; the window, or the off-screen surface,
    /// and the cameras follow at the start of the next frame. A side outside 1..`kMaxSide` makes
    /// the whole request impossible, and it is ignored with a warning.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool IsFullScreen();

    /// The part that no notch or rounded corner covers: the whole screen unless one is set.
    static Rect GetSafeArea();
    static void SetSafeArea(Rect area);

    /// Until one is set, upright or turned left, as the size suggests.
    static ScreenOrientation GetOrientation();
    static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace engine
