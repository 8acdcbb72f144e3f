#include "engine/device/Screen.h"

#include <optional>

#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    std::optional<Rect> safeArea;
    std::optional<ScreenOrientation> orientation;
    bool isFullScreen = false;
};

ScreenState& State() {
    return Immortal<ScreenState>();
}

}  // namespace

int Screen::GetWidth() {
    return State().width;
}

int Screen::GetHeight() {
    return State().height;
}

Vector2 Screen::GetSize() {
    return {static_cast<float>(GetWidth()), static_cast<float>(GetHeight())};
}

void Screen::SetSize(int width, int height) {
    State().width = Clamp(width, 1, kMaxSide);
    State().height = Clamp(height, 1, kMaxSide);
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    const auto isPossible = [](int side) { return side >= 1 && side <= kMaxSide; };
    if (!isPossible(width) || !isPossible(height)) {
        LogWarning(
            Format("Screen.SetResolution ignores the impossible size {0} x {1}", width, height));
        return;
    }
    SetSize(width, height);
    State().isFullScreen = fullScreen;
}

bool Screen::IsFullScreen() {
    return State().isFullScreen;
}

Rect Screen::GetSafeArea() {
    const Rect whole({}, GetSize());
    return whole.Intersection(State().safeArea.value_or(whole));
}

void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}

ScreenOrientation Screen::GetOrientation() {
    using enum ScreenOrientation;
    return State().orientation.value_or(GetWidth() < GetHeight() ? Portrait : LandscapeLeft);
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}

}  // namespace engine
