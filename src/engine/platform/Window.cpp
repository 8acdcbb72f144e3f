/*
 * Opens a window with an OpenGL ES context through SDL and ties both to the frame. With a display,
 * the constructor opens them at once and adds two handlers: one pumps events and matches sizes,
 * the other swaps buffers. Headless, it adds no handlers and only leaves `Open` with `GlContext`,
 * to be run when a context is wanted. `Screen` holds the size that code and window share, and
 * `MatchSizes` settles it once per pump. `Close` serves both the destructor and an `Open` that
 * failed half-way.
 */
#include "engine/platform/Window.h"

#include <stdexcept>

#include <SDL.h>

#include "engine/base/Format.h"
#include "engine/platform/DriverLeaks.h"
#include "engine/render/frame/FrameRenderer.h"
#include "engine/render/gl/GlContext.h"
#include "engine/world/Application.h"
#include "engine/world/World.h"

namespace engine {
namespace {

constexpr int kGlVersion = 3;
constexpr int kChannelBits = 8;
constexpr int kStencilBits = 8;

// Must run before the window is created, since SDL chooses the window's pixel format from these
// values.
void RequestGlAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, RenderTexture::kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
}

/// With no display SDL falls back, unasked, to a driver that shows nothing.
bool HasDisplay() {
    // Null when no video driver has started, so a failed `SDL_Init` counts as no display too.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

}  // namespace

Window::Window(WindowOptions options) : m_Options(std::move(options)) {
    // Comes before `Open`, which takes the window's size from `Screen`.
    Screen::SetSize(m_Options.width, m_Options.height);
    if (m_Options.headless) {
        // Holds `this`, so the destructor has to clear the opener.
        GlContext::SetOpener([this] { Open(); });
        return;
    }
    try {
        Open();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so what was opened is closed
        // here.
        Close();
        throw;
    }
    GlContext::SetOpener([] {});
    FrameRenderer::Get().SetHasWindow(GlContext::Ensure());
    m_Input.emplace(m_Window);
    m_Size = Screen::GetSize();
    World::On(World::Phase::Platform).Add({m_Lifetime, [this] { PumpEvents(); }});
    World::On(World::Phase::Present).Add({m_Lifetime, [this] { Present(); }});
}

Window::~Window() {
    FrameRenderer::Get().SetHasWindow(false);
    GlContext::SetOpener(nullptr);
    Close();
}

void Window::StartVideo() const {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A headless run reads no events, so it would never hear of a signal that SDL had caught.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, m_Options.headless ? "1" : "0");
    // Override priority wins even over a driver named in the environment. Hints for the driver
    // have to be set before `SDL_Init` reads them.
    if (m_Options.headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool isStarted = SDL_Init(SDL_INIT_VIDEO) == 0;
    if (m_Options.headless && !isStarted) {
        throw std::runtime_error(Format("Cannot draw off-screen: {0}", SDL_GetError()));
    }
    // With a window wanted, a failed start is caught here rather than above, as it leaves no
    // driver.
    if (!m_Options.headless && !HasDisplay()) {
        throw std::runtime_error("There is no display to open a window on. Run with --headless.");
    }
}

void Window::Open() {
    StartVideo();
    RequestGlAttributes();
    const bool isShown = !m_Options.headless;
    // Headless, the window only carries the context, so a single point is enough.
    m_Window =
        SDL_CreateWindow(m_Options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         isShown ? Screen::GetWidth() : 1, isShown ? Screen::GetHeight() : 1,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Skipped without a window, so the one check below covers both failures and `SDL_GetError`
    // still tells of the first.
    if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) {
        throw std::runtime_error(
            Format("Cannot start OpenGL ES 3: {0}. scripts/install-packages installs a driver.",
                   SDL_GetError()));
    }
    // The frame loop keeps the rate.
    SDL_GL_SetSwapInterval(0);
}

// Works from any stage that `Open` reached. The context goes before its window, and both before
// SDL itself.
void Window::Close() {
    KeepDriverForLeakCheck();
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

void Window::PumpEvents() {
    m_Input->Synchronize();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Follows the events, so that a resize among them reaches `Screen` in the same frame.
    MatchSizes();
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit(0);
        case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
        case SDL_APP_LOWMEMORY:
            RenderTexture::FreeTemporaries();
            return Application::s_OnLowMemory.CallEachGuarded();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                SetPaused(false);
            return;
        default: return m_Input->Handle(event);
    }
}

void Window::SetPaused(bool isPaused) {
    // Acts on changes only: a window that is minimized and then sent to the background reports one
    // pause.
    if (std::exchange(m_IsPaused, isPaused) == isPaused) return;
    FrameRenderer::Get().SetHasWindow(!isPaused);
    Application::s_OnPause.CallEachGuarded(isPaused);
}

void Window::MatchSizes() {
    if (Screen::IsFullScreen() != m_IsFullScreen) {
        m_IsFullScreen = Screen::IsFullScreen();
        SDL_SetWindowFullscreen(m_Window, m_IsFullScreen ? SDL_WINDOW_FULLSCREEN : 0);
    }
    // A difference means that code asked for a new size since the last match, so the window
    // follows. When the user drags the border instead, `Screen` still equals `m_Size`, and the
    // window's size is taken over below.
    if (Screen::GetSize() != m_Size)
        SDL_SetWindowSize(m_Window, Screen::GetWidth(), Screen::GetHeight());
    int width = 0, height = 0;
    // In pixels, which on a high-density display outnumber the window's points. What the system
    // granted counts, not what was asked for.
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    Screen::SetSize(width, height);
    m_Size = Screen::GetSize();
}

void Window::Present() {
    if (m_IsPaused) return;
    // Whatever was drawn into last, the window must be bound for the swap on some systems.
    GlSurface().Bind({0, 0, Screen::GetWidth(), Screen::GetHeight()});
    SDL_GL_SwapWindow(m_Window);
}

}  // namespace engine
