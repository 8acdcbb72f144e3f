/*
 * Injects clicks, touches and typing, then moves the input on by frames and checks what each frame
 * shows. Injected events wait in order until BeginFrame takes them in, and changes that would hide
 * each other are spread over several frames.
 */
#include <gtest/gtest.h>

#include "engine/device/Input.h"

namespace engine {
namespace {

TEST(Input, TwoQuickClicksAreSeenOneChangeAFrameWhereTheyHappened) {
    Input::InjectClick({10, 20});
    Input::InjectClick({30, 40});
    EXPECT_FALSE(Input::GetMouseButton(0));

    // Two clicks are four changes and take four frames: press, release, press, release. The
    // pointer stays at the first place until the second press.
    for (const Vector2 place : {Vector2(10, 20), Vector2(30, 40)}) {
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetMouseButtonDown(0) && Input::IsAnyKeyHeld());
        EXPECT_EQ(Input::GetMousePosition(), place);
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetMouseButtonUp(0) && !Input::GetMouseButtonDown(0));
        EXPECT_EQ(Input::GetMousePosition(), place);
    }
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0) || Input::GetMouseButton(7));
}

TEST(Input, TouchesPassThroughTheirPhasesAndTheFirstMovesThePointer) {
    Input::InjectTouch(5, TouchPhase::Began, {1, 1});
    Input::InjectTouch(6, TouchPhase::Began, {50, 50});
    Input::InjectTouch(5, TouchPhase::Moved, {2, 1});
    Input::InjectTouch(5, TouchPhase::Moved, {4, 1});
    // Finger 9 never began, so its end adds no touch and the count stays 2.
    Input::InjectTouch(9, TouchPhase::Ended, {0, 0});
    Input::BeginFrame();
    ASSERT_EQ(Input::GetTouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Input::BeginFrame();
    // The two moves are joined into one: from (1, 1) through (2, 1) to (4, 1) is a delta of (3,
    // 0).
    EXPECT_EQ(Input::GetTouch(0).delta, Vector2(3, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetMousePosition(), Vector2(4, 1));
    // The axis gives a tenth of the 3 units the pointer moved.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.3f);

    Input::InjectTouch(5, TouchPhase::Ended, {4, 1});
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch is shown for one frame; then it leaves the list and finger 6 moves down to
    // index 0.
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).fingerId, 6);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

TEST(Input, TypingKeepsItsOrderAndItsModifiers) {
    Input::InjectComposition("ni");
    Input::BeginFrame();
    EXPECT_EQ(Input::GetComposition(), "ni");

    Input::InjectText("你");
    Input::InjectKey(KeyCode::LeftControl, true);
    Input::InjectKey(KeyCode::A, true);
    Input::InjectKey(KeyCode::A, false);
    Input::InjectKey(static_cast<KeyCode>(-4), true);
    Input::BeginFrame();
    const auto strokes = Input::GetKeystrokes();
    // The text, the control key and A make the three strokes; releases and the key code -4 add
    // none.
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_EQ(strokes[0].text, "你");
    EXPECT_TRUE(strokes[2].key == KeyCode::A && strokes[2].control && !strokes[2].shift);
    EXPECT_EQ(Input::GetComposition(), "");
    // A went down and up within one frame, so both edges show although the key is not held.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A) && Input::GetKeyUp(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl) && !Input::GetKey(KeyCode::A));
}

}  // namespace
}  // namespace engine
