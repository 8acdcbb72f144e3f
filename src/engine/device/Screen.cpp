#include "engine/device/Screen.h"

#include <optional>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    std::optional<Rect> safeArea;
    std::optional<ScreenOrientation> orientation;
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
