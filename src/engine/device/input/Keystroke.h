#pragma once

#include <string>

#include "engine/device/input/KeyCode.h"

namespace engine {

/// What a text field hears: either finished text, or a key that went down or repeats.
struct Keystroke {
    std::string text;
    KeyCode key = KeyCode::None;
    bool shift = false;
    bool control = false;
};

}  // namespace engine
