#include "engine/device/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::Button::Set(bool isDown) {
    if (isDown != isHeld) (isDown ? wentDown : wentUp) = true;
    isHeld = isDown;
}

void InputState::BeginFrame() {
    ForgetLastFrame();
    const auto apply = [this](const auto& event) { return Apply(event); };
    auto next = m_Queue.begin();
    while (next != m_Queue.end() && std::visit(apply, *next)) ++next;
    m_Queue.erase(m_Queue.begin(), next);
}

InputState::Button InputState::GetButton(int button) const {
    return button >= 0 && button < Input::kMouseButtonCount ? m_Buttons[button] : Button{};
}

InputState::Button InputState::GetKey(KeyCode key) const {
    const auto index = static_cast<std::size_t>(key);
    return index < m_Keys.size() ? m_Keys[index] : Button{};
}

bool InputState::IsAnyHeld() const {
    return std::ranges::any_of(m_Buttons, &Button::isHeld) ||
           std::ranges::any_of(m_Keys, &Button::isHeld);
}

void InputState::ForgetLastFrame() {
    mouseDelta = scrollDelta = {};
    m_HasButtonChanged = false;
    keystrokes.clear();
    for (Button& button : m_Buttons) button = {button.isHeld};
    for (Button& key : m_Keys) key = {key.isHeld};
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches)
        touch = {touch.fingerId, touch.position, {}, TouchPhase::Stationary};
}

void InputState::MovePointer(Vector2 position) {
    mouseDelta += position - mousePosition;
    mousePosition = position;
}

bool InputState::Apply(const MouseMove& event) {
    if (m_HasButtonChanged) return false;
    if (event.position.IsFinite()) MovePointer(event.position);
    return true;
}

bool InputState::Apply(const MouseButton& event) {
    if (event.button < 0 || event.button >= Input::kMouseButtonCount) return true;
    Button& button = m_Buttons[event.button];
    if (button.wentDown || button.wentUp) return false;
    m_HasButtonChanged |= button.isHeld != event.isDown;
    button.Set(event.isDown);
    return true;
}

bool InputState::Apply(const Scroll& event) {
    if (event.notches.IsFinite()) scrollDelta += event.notches;
    return true;
}

bool InputState::Apply(const Touch& event) {
    if (!event.position.IsFinite()) return true;
    const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        if (event.phase != TouchPhase::Began) return true;
        if (touches.empty()) mousePosition = event.position;
        touches.push_back(event);
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    if (touch == touches.begin()) MovePointer(event.position);
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.IsOver() ? event.phase : TouchPhase::Moved;
    return true;
}

bool InputState::Apply(const Key& event) {
    const auto index = static_cast<std::size_t>(event.key);
    if (event.key == KeyCode::None || index >= m_Keys.size()) return true;
    m_Keys[index].Set(event.isDown);
    if (!event.isDown) return true;
    const auto isEitherHeld = [this](KeyCode left, KeyCode right) {
        return GetKey(left).isHeld || GetKey(right).isHeld;
    };
    keystrokes.push_back({.key = event.key,
                          .shift = isEitherHeld(KeyCode::LeftShift, KeyCode::RightShift),
                          .control = isEitherHeld(KeyCode::LeftControl, KeyCode::RightControl)});
    return true;
}

bool InputState::Apply(const Text& event) {
    composition = event.isFinished ? "" : event.text;
    if (event.isFinished && !event.text.empty()) keystrokes.push_back({.text = event.text});
    return true;
}

}  // namespace engine
