/*
 * Tests the window against a virtual display: drawing, mouse and keyboard input, resizing from
 * both sides and the system's notices, then what happens with no display at all. The display works
 * outside the engine's frames, so the tests step until an effect shows instead of expecting it at
 * once.
 */
#include <cstdlib>

#include <SDL.h>
#include <gmock/gmock.h>

#include "drawing/Drawing.h"
#include "drawing/VirtualDisplay.h"
#include "engine/device/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/world/Application.h"
#include "engine/world/SceneNode.h"
#include "support/GameTest.h"

namespace engine {
namespace {

/// A window that fills its display, with a red lower half.
class RealWindow : public test::GameTest {
protected:
    RealWindow() {
        Camera& camera = SceneNode::Create("Camera")->AddComponent<Camera>();
        camera.backgroundColor = Color::Red();
        // The viewport counts y from the bottom but the display from the top, so on 200 rows the
        // red half is rows 100 to 199.
        camera.viewport = {0, 0, 1, 0.5f};
    }

    void StepUntilRed(int x, int y) {
        StepUntil([&] { return display.GetPixel(x, y) == Color32(Color::Red()); });
    }

    /// For what only a phone sends.
    static void Send(SDL_EventType type) {
        SDL_Event event{.type = type};
        SDL_PushEvent(&event);
        Step();
    }

    // Must come before the window, which opens on it and is destroyed first.
    test::VirtualDisplay display{320, 200};
    Window window{{.title = "Real", .width = 320, .height = 200}};
};

TEST_F(RealWindow, ShowsFramesAndTakesARealClickAndTyping) {
    StepUntilRed(160, 150);
    EXPECT_EQ(display.GetPixel(160, 50), Color32(Color::Black()));

    display.Do("mousemove 30 150 click 1");
    StepUntil([] { return Input::GetMouseButtonDown(0); });
    // The position is the pixel's centre with y turned upwards: 30 + 0.5, and 200 - 150 - 0.5 =
    // 49.5.
    EXPECT_EQ(Input::GetMousePosition(), Vector2(30.5f, 49.5f));
    StepUntil([] { return Input::GetMouseButtonUp(0); });

    Input::SetTextInputArea(Rect(0, 0, 100, 20));
    Step();
    // Left comes last and marks the end: the loop below gathers the text of every step until that
    // key arrives.
    display.Do("search --name Real windowfocus --sync key H i Left");
    std::string typed;
    StepUntil([&] {
        for (const Keystroke& stroke : Input::GetKeystrokes()) typed += stroke.text;
        return Input::GetKeyDown(KeyCode::Left);
    });
    EXPECT_EQ(typed, "Hi");
}

TEST_F(RealWindow, TheScreenAndTheWindowFollowEachOthersSize) {
    display.Do("search --name Real windowsize 200 100");
    StepUntil([] { return Screen::GetSize() == Vector2(200, 100); });
    StepUntilRed(100, 75);

    Screen::SetSize(300, 180);
    // This point lies outside the former 200 by 100 window, so red here shows that the real window
    // has grown.
    StepUntilRed(290, 170);
    EXPECT_EQ(Screen::GetSize(), Vector2(300, 180));
}

TEST_F(RealWindow, PassesOnTheSystemsNotices) {
    std::string notices;
    Application::s_OnPause = [&](bool paused) { notices += paused ? "pause " : "resume "; };
    Application::s_OnLowMemory = [&] { notices += "memory "; };
    for (const auto type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_WILLENTERBACKGROUND,
                            SDL_APP_LOWMEMORY, SDL_APP_DIDENTERFOREGROUND, SDL_QUIT}) {
        Send(type);
    }
    // Two background events in a row give a single pause, and a low memory notice still gets
    // through while paused.
    EXPECT_EQ(notices, "pause memory resume ");
    EXPECT_TRUE(Application::IsQuitting());
}

class NoDisplay : public test::GameTest {
protected:
    NoDisplay() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    }
};

TEST_F(NoDisplay, AWindowSuggestsRunningHeadless) {
    EXPECT_THAT([] { Window window({}); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("--headless")));
}

TEST_F(NoDisplay, HeadlessStartsGlOnlyForAScreenshot) {
    const Window window({.width = 8, .height = 8, .headless = true});
    SceneNode::Create("Camera")->AddComponent<Camera>().backgroundColor = Color::Green();
    Step(2);
    // Has to be checked before the screenshot, which is what starts the video system.
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
    EXPECT_TRUE(test::Shows(test::Screenshot(), 4, 4, Color::Green()));
}

}  // namespace
}  // namespace engine
