#pragma once

namespace engine {

/// A key of the keyboard; one that types a character has its ASCII code. Scripts use the numbers.
// clang-format off
enum class KeyCode {
    None = 0, Backspace = 8, Tab, Return = 13, Escape = 27, Space = 32, Quote = 39, Comma = 44,
    Minus, Period, Slash, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8,
    Digit9, Semicolon = 59, Equals = 61, LeftBracket = 91, Backslash, RightBracket, BackQuote = 96,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter = 271, Up = 273, Down, Right, Left, Insert, Home, End, PageUp, PageDown, F1, F2, F3,
    F4, F5, F6, F7, F8, F9, F10, F11, F12, RightShift = 303, LeftShift, RightControl, LeftControl,
    RightAlt, LeftAlt
};
// clang-format on

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::LeftAlt) + 1;

}  // namespace engine
