/*
 * Serves the current frame's input from one shared InputState, and keeps text-field data and
 * virtual axes beside it. The Inject functions only queue events; BeginFrame, which runs in the
 * World's FrameStart phase, steps the state. Axes, clipboard and text area bypass that queue and
 * change at once.
 */
#include "engine/device/Input.h"

#include <map>
#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/base/Immortal.h"
#include "engine/device/input/InputState.h"
#include "engine/world/World.h"

namespace engine {
namespace {

constexpr float kMouseAxisScale = 0.1f;

// The transparent comparison lets find and contains take a string_view without building a string.
struct Axes : std::map<std::string, float, std::less<>> {};

struct TextInput {
    std::optional<Rect> area;
    std::string clipboard;
};

// Building the state is what subscribes the stepping to the frame start. The handler reaches the
// state through Input::BeginFrame only when the phase runs, not from inside this constructor.
struct SteppedState : InputState {
    SteppedState() {
        World::On(World::Phase::FrameStart).Add([] { Input::BeginFrame(); });
    }
};

InputState& State() {
    return Immortal<SteppedState>();
}

}  // namespace

Vector2 Input::GetMousePosition() {
    return State().mousePosition;
}

Vector2 Input::GetMouseDelta() {
    return State().mouseDelta;
}

Vector2 Input::GetScrollDelta() {
    return State().scrollDelta;
}

bool Input::GetMouseButton(int button) {
    return State().GetButton(button).isHeld;
}

bool Input::GetMouseButtonDown(int button) {
    return State().GetButton(button).wentDown;
}

bool Input::GetMouseButtonUp(int button) {
    return State().GetButton(button).wentUp;
}

std::span<const Touch> Input::GetTouches() {
    return State().touches;
}

// The touch is returned as a copy. With two touches, indexes 0 and 1 pass and 2 throws.
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= GetTouchCount()) {
        throw std::out_of_range(Format("there is no touch {0} among {1}", index, GetTouchCount()));
    }
    return State().touches[index];
}

bool Input::GetKey(KeyCode key) {
    return State().GetKey(key).isHeld;
}

bool Input::GetKeyDown(KeyCode key) {
    return State().GetKey(key).wentDown;
}

bool Input::GetKeyUp(KeyCode key) {
    return State().GetKey(key).wentUp;
}

bool Input::IsAnyKeyHeld() {
    return State().IsAnyHeld();
}

std::span<const Keystroke> Input::GetKeystrokes() {
    return State().keystrokes;
}

const std::string& Input::GetComposition() {
    return State().composition;
}

void Input::SetTextInputArea(std::optional<Rect> area) {
    Immortal<TextInput>().area = area;
    // Giving up the area drops a half-composed text at once, without waiting for the next frame.
    if (!area) State().composition.clear();
}

std::optional<Rect> Input::GetTextInputArea() {
    return Immortal<TextInput>().area;
}

const std::string& Input::GetClipboard() {
    return Immortal<TextInput>().clipboard;
}

void Input::SetClipboard(std::string text) {
    Immortal<TextInput>().clipboard = std::move(text);
}

// An axis that has been set wins over the built-in mouse names until RemoveAxis takes it away.
// Otherwise a mouse delta of 20 pixels gives "Mouse X" the value 2.
float Input::GetAxis(std::string_view name) {
    const auto& axes = Immortal<Axes>();
    if (const auto axis = axes.find(name); axis != axes.end()) return axis->second;
    if (name == "Mouse X") return GetMouseDelta().x * kMouseAxisScale;
    if (name == "Mouse Y") return GetMouseDelta().y * kMouseAxisScale;
    return name == "Mouse ScrollWheel" ? GetScrollDelta().y * kMouseAxisScale : 0;
}

void Input::SetAxis(std::string_view name, float value) {
    Immortal<Axes>()[std::string(name)] = value;
}

// Looks at set axes alone: false for "Mouse X" unless SetAxis has made it, though GetAxis answers
// to that name.
bool Input::HasAxis(std::string_view name) {
    return Immortal<Axes>().contains(name);
}

void Input::RemoveAxis(std::string_view name) {
    Immortal<Axes>().erase(std::string(name));
}

void Input::InjectMouseMove(Vector2 position) {
    State().Queue(InputState::MouseMove{position});
}

void Input::InjectMouseButton(int button, bool isDown) {
    State().Queue(InputState::MouseButton{button, isDown});
}

// The move is queued ahead of the press, so that the click counts at the new position.
void Input::InjectClick(Vector2 position) {
    InjectMouseMove(position);
    InjectMouseButton(0, true);
    InjectMouseButton(0, false);
}

void Input::InjectScroll(Vector2 notches) {
    State().Queue(InputState::Scroll{notches});
}

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
    State().Queue(Touch{fingerId, position, {}, phase});
}

void Input::InjectKey(KeyCode key, bool isDown) {
    State().Queue(InputState::Key{key, isDown});
}

// Typed and composed text share one kind of event; the flag is true for typed text and false for a
// composition.
void Input::InjectText(std::string text) {
    State().Queue(InputState::Text{std::move(text), true});
}

void Input::InjectComposition(std::string text) {
    State().Queue(InputState::Text{std::move(text), false});
}

void Input::BeginFrame() {
    State().BeginFrame();
}

}  // namespace engine
