#pragma once

#include <optional>
#include <string>

#include "engine/math/Rect.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

/// Carries the window's mouse, touch, key and text events to `Input`, and the state of text fields
/// back to the system.
class SdlInput {
public:
    explicit SdlInput(SDL_Window* window);

    void Handle(const SDL_Event& event);
    /// Starts or stops text input, and publishes what was copied.
    void Synchronize();

private:
    void HandleKey(const SDL_Event& event);
    void ReadClipboard();
    /// From the window's points, counted from the top, to screen pixels.
    Vector2 ToScreen(int x, int y) const;
    Vector2 PixelsPerPoint() const;

    SDL_Window* m_Window;
    std::optional<Rect> m_TextArea;
    std::string m_Clipboard;
};

}  // namespace engine
