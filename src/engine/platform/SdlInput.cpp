/*
 * Turns SDL's events into calls on the engine's input, and carries the clipboard and the text area
 * back to SDL. Window positions count points down from the top, while the screen counts pixels up
 * from the bottom, so mouse, touch and text area are all flipped, and scaled to the units of the
 * receiving side. The last clipboard text and text area are remembered, so that synchronizing
 * calls SDL only when one has changed.
 */
#include "engine/platform/SdlInput.h"

#include <memory>

#include <SDL.h>

#include "engine/device/Input.h"
#include "engine/device/Screen.h"

namespace engine {
namespace {

// Keys outside the ranges that are worked out by arithmetic. Keypad 0 is among them because SDL
// numbers it after 9, not before 1. The back button of a phone acts as Escape.
constexpr std::pair<SDL_Keycode, KeyCode> kSpecialKeys[] = {{SDLK_UP, KeyCode::Up},
                                                            {SDLK_DOWN, KeyCode::Down},
                                                            {SDLK_LEFT, KeyCode::Left},
                                                            {SDLK_RIGHT, KeyCode::Right},
                                                            {SDLK_INSERT, KeyCode::Insert},
                                                            {SDLK_HOME, KeyCode::Home},
                                                            {SDLK_END, KeyCode::End},
                                                            {SDLK_PAGEUP, KeyCode::PageUp},
                                                            {SDLK_PAGEDOWN, KeyCode::PageDown},
                                                            {SDLK_LSHIFT, KeyCode::LeftShift},
                                                            {SDLK_RSHIFT, KeyCode::RightShift},
                                                            {SDLK_LCTRL, KeyCode::LeftControl},
                                                            {SDLK_RCTRL, KeyCode::RightControl},
                                                            {SDLK_LALT, KeyCode::LeftAlt},
                                                            {SDLK_RALT, KeyCode::RightAlt},
                                                            {SDLK_KP_0, KeyCode::Keypad0},
                                                            {SDLK_KP_ENTER, KeyCode::KeypadEnter},
                                                            {SDLK_AC_BACK, KeyCode::Escape}};

// Holds only where the key codes run on without gaps, as F1 to F12 must: F5 is F1 and 4 steps.
KeyCode Following(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

KeyCode ToKeyCode(SDL_Keycode key) {
    // Up to Delete, 127, SDL's codes are ASCII and are taken over by number, so the key codes must
    // keep to ASCII there too.
    if (key <= SDLK_DELETE) return static_cast<KeyCode>(key);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Following(KeyCode::F1, key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return Following(KeyCode::Keypad1, key - SDLK_KP_1);
    for (const auto& [special, code] : kSpecialKeys) {
        if (key == special) return code;
    }
    return KeyCode::None;
}

// SDL counts the middle button before the right one; here the right is 1 and the middle 2. Extra
// buttons give -1.
int ToMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

void InjectFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    // SDL gives fingers as fractions of the window from its top: 0.25 down a screen 800 high
    // becomes 600.
    const Vector2 position = Vector2::Scale({finger.x, 1 - finger.y}, Screen::GetSize());
    // Negative pointer ids are the mouse's.
    Input::InjectTouch(static_cast<int>(finger.fingerId & SDL_MAX_SINT32), phase, position);
}

}  // namespace

SdlInput::SdlInput(SDL_Window* window) : m_Window(window) {
    // Without these two hints SDL would also report a finger as a mouse, and a mouse as a finger,
    // so one press would count twice. The third delivers the click that brings the window into
    // focus.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL may start with text input on; it stays off until a text area appears.
    SDL_StopTextInput();
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return Input::InjectMouseMove(ToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The pointer is moved first, so that the press counts where it happened even if no
            // motion was reported before it.
            Input::InjectMouseMove(ToScreen(event.button.x, event.button.y));
            return Input::InjectMouseButton(ToMouseButton(event.button.button),
                                            event.button.state == SDL_PRESSED);
        case SDL_MOUSEWHEEL:
            return Input::InjectScroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return InjectFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return InjectFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return InjectFinger(event.tfinger, TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_TEXTINPUT: return Input::InjectText(event.text.text);
        case SDL_TEXTEDITING: return Input::InjectComposition(event.edit.text);
        default: return;
    }
}

void SdlInput::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const bool isDown = event.key.state == SDL_PRESSED;
    // Reading the clipboard waits for another program, so it is done only for a paste.
    if (isDown && key.sym == SDLK_v && key.mod & KMOD_CTRL) ReadClipboard();
    // Comes after the clipboard is read, so that the text is there when the paste key is handled.
    Input::InjectKey(ToKeyCode(key.sym), isDown);
}

void SdlInput::ReadClipboard() {
    // SDL hands over the text, which must be freed with its own function.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    // Remembering it here keeps the next synchronizing from writing the same text back.
    m_Clipboard = text ? text.get() : "";
    Input::SetClipboard(m_Clipboard);
}

void SdlInput::Synchronize() {
    if (m_Clipboard != Input::GetClipboard()) {
        m_Clipboard = Input::GetClipboard();
        SDL_SetClipboardText(m_Clipboard.c_str());
    }
    if (m_TextArea == Input::GetTextInputArea()) return;
    m_TextArea = Input::GetTextInputArea();
    if (!m_TextArea) return SDL_StopTextInput();

    const Vector2 scale = PixelsPerPoint();
    // SDL wants the top edge in points: on a screen 1600 high at scale 2, an area whose upper edge
    // is at 140 starts at 730.
    const SDL_Rect area{RoundToInt(m_TextArea->x / scale.x),
                        RoundToInt((Screen::GetSize().y - m_TextArea->YMax()) / scale.y),
                        RoundToInt(m_TextArea->width / scale.x),
                        RoundToInt(m_TextArea->height / scale.y)};
    SDL_SetTextInputRect(&area);
    // An area that merely moves leaves the running input as it is.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

Vector2 SdlInput::ToScreen(int x, int y) const {
    // Aims at the middle of the point: at scale 2, x = 10 covers pixels 20 to 22 and gives 21.
    const Vector2 center(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    const Vector2 fromTop = Vector2::Scale(center, PixelsPerPoint());
    return {fromTop.x, Screen::GetSize().y - fromTop.y};
}

Vector2 SdlInput::PixelsPerPoint() const {
    // A size of zero counts as 1, so the division holds.
    int width = 1, height = 1;
    SDL_GetWindowSize(m_Window, &width, &height);
    return {Screen::GetSize().x / static_cast<float>(std::max(width, 1)),
            Screen::GetSize().y / static_cast<float>(std::max(height, 1))};
}

}  // namespace engine
