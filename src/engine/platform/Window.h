#pragma once

#include <optional>
#include <string>

#include "engine/base/SharedObject.h"
#include "engine/device/Screen.h"
#include "engine/platform/SdlInput.h"

namespace engine {

struct WindowOptions {
    std::string title = "xgame";
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    /// Needs no display, draws no frames, and opens a GL context only when pixels are asked for.
    bool headless = false;
};

/// The operating system's window and its GL context. While it lives, each frame begins with its
/// events and ends on its surface. A process has one at a time.
class Window {
public:
    /// Throws, saying what to try, when there is no display or no OpenGL ES 3.
    explicit Window(WindowOptions options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

private:
    void StartVideo() const;
    void Open();
    void Close();
    void PumpEvents();
    void Handle(const SDL_Event& event);
    void SetPaused(bool isPaused);
    void MatchSizes();
    void Present();

    /// Owns the frame's handlers, so that they end with the window.
    struct Lifetime : SharedObject {};

    std::shared_ptr<Lifetime> m_Lifetime = std::make_shared<Lifetime>();
    WindowOptions m_Options;
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::optional<SdlInput> m_Input;
    /// The screen's size when it last agreed with the window's.
    Vector2 m_Size;
    bool m_IsPaused = false;
    bool m_IsFullScreen = false;
};

}  // namespace engine
