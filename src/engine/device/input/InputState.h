#pragma once

#include <array>
#include <variant>
#include <vector>

#include "engine/device/Input.h"

namespace engine {

/// What `Input` shows: a queue of events, and the state that those already applied have left.
class InputState {
public:
    struct Button {
        bool isHeld = false;
        bool wentDown = false;
        bool wentUp = false;

        void Set(bool isDown);
    };

    struct MouseMove {
        Vector2 position;
    };
    struct MouseButton {
        int button;
        bool isDown;
    };
    struct Scroll {
        Vector2 notches;
    };
    struct Key {
        KeyCode key;
        bool isDown;
    };
    struct Text {
        std::string text;
        bool isFinished;
    };
    using Event = std::variant<MouseMove, MouseButton, Scroll, Touch, Key, Text>;

    void Queue(Event event) { m_Queue.push_back(std::move(event)); }
    void BeginFrame();

    /// One that does not exist is never down.
    Button GetButton(int button) const;
    Button GetKey(KeyCode key) const;
    bool IsAnyHeld() const;

    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 scrollDelta;
    std::vector<Touch> touches;
    std::vector<Keystroke> keystrokes;
    std::string composition;

private:
    void ForgetLastFrame();
    void MovePointer(Vector2 position);

    /// False when the event, and so all after it, must wait for the next frame.
    bool Apply(const MouseMove& event);
    bool Apply(const MouseButton& event);
    bool Apply(const Scroll& event);
    bool Apply(const Touch& event);
    bool Apply(const Key& event);
    bool Apply(const Text& event);

    std::vector<Event> m_Queue;
    std::array<Button, Input::kMouseButtonCount> m_Buttons;
    std::array<Button, kKeyCodeCount> m_Keys;
    bool m_HasButtonChanged = false;
};

}  // namespace engine
