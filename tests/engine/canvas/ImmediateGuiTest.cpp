/*
 * Runs small immediate-mode panels in GUI steps and reads the colours they drew back from a
 * captured picture. Each test hands lambdas to probe components, calls Step so that they run, and
 * then compares a string of colour letters or the values the lambdas wrote. Input is injected and
 * log messages are expected before the Step that uses them. Panels count pixels down from the top
 * left, while pictures and the injected mouse count up from the bottom, so the fixture's helpers
 * turn y over.
 */
#include <gmock/gmock.h>

#include "GuiProbe.h"
#include "drawing/Drawing.h"
#include "engine/canvas/ImmediateGui.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture2D.h"
#include "engine/world/SceneNode.h"
#include "support/Allocations.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using Gui = ImmediateGui;

class ImmediateGuiTest : public test::GameTest {
protected:
    // Row and Click rely on this size: ten samples 20 pixels apart span the 200, and Click
    // subtracts its y from the 100.
    ImmediateGuiTest() {
        test::StartDrawing(200, 100);
        Screen::SetSize(200, 100);
    }

    /// A probe that draws `draw` in each GUI step.
    static Ref<test::GuiProbe> Draw(std::function<void()> draw) {
        // The probe keeps the lambda and runs it in later steps, so whatever a test captures by
        // reference must outlive its calls to Step.
        const Ref<test::GuiProbe> probe =
            SceneNode::Create("Probe")->AddComponent<test::GuiProbe>();
        probe->draw = std::move(draw);
        return probe;
    }

    /// A plain block of colour.
    static GuiStyle Block(Color color) {
        // The height fills the whole screen unless a label's options give another, as .height = 50
        // does below.
        return {.background = Texture2D::White(), .backgroundTint = color, .fixedHeight = 100};
    }

    /// The colours in the middle of each tenth of the screen's width, at `y` pixels from the top:
    /// R, G, B or W, or a dot for black.
    static std::string Row(int y = 50) {
        const Picture picture = Graphics::CapturePicture();
        std::string row;
        for (int x = 10; x < picture.GetWidth(); x += 20) {
            // Picture rows run upward: in a picture 100 high, y = 25 from the top is row 74.
            const auto pixel = picture.At(x, picture.GetHeight() - 1 - y);
            // White has to be told apart first, since its channels tie and the brightest would
            // come out as the first, R.
            const bool isWhite = pixel[0] > 200 && pixel[1] > 200 && pixel[2] > 200;
            const auto brightest = std::max_element(pixel.begin(), pixel.begin() + 3);
            row += isWhite ? 'W' : *brightest < 60 ? '.' : "RGB"[brightest - pixel.begin()];
        }
        return row;
    }

    /// Clicks at `x`, `y` pixels from the screen's top left.
    static void Click(float x, float y) {
        Input::InjectClick({x, 100 - y});
        Step(2);
    }
};

TEST_F(ImmediateGuiTest, LaysOutAreasRowsAndSpacesForOneFrame) {
    const GuiStyle red = Block(Color::Red()), green = Block(Color::Green());
    // The row is 60 red, 18 empty and the rest green. The samples at 10, 30 and 50 are red, the
    // one at 70 falls in the gap, and those from 90 on are green.
    const auto row = Draw([&] {
        Gui::BeginHorizontal();
        Gui::Label({}, red, {.width = 60});
        Gui::Space(18);
        Gui::Label({}, green);
        Gui::EndHorizontal();
    });
    Step();
    EXPECT_EQ(Row(), "RRR.GGGGGG") << "a row's last control takes what is left";
    row->SetEnabled(false);
    Step();
    EXPECT_EQ(Row(), "..........") << "a disabled component has no GUI step";

    Draw([&] {
        Gui::BeginArea({100, 0, 100, 100}, &green);
        // The area's green background is drawn before this tint, and the white block after it, so
        // only the block turns blue. The tint goes back to white before the red labels.
        Gui::SetBackgroundColor(Color::Blue());
        Gui::Label({}, Block(Color::White()), {.height = 50});
        Gui::EndArea();
        Gui::SetBackgroundColor(Color::White());
        Gui::Label({}, red, {.width = 40, .height = 50});
        Gui::Label({}, red, {.width = 40});
    });
    Step();
    EXPECT_EQ(Row(25), "RR...BBBBB") << "the area is a column of its own, and colours tint";
    EXPECT_EQ(Row(75), "RR...GGGGG") << "the screen's column goes on beneath";
}

TEST_F(ImmediateGuiTest, EachGuiStepStartsAfreshAfterAnError) {
    const GuiStyle red = Block(Color::Red());
    Draw([] {
        // The area is left open by the throw. Were it to leak into the next probe, the red label
        // would move to the right half, and the last probe's EndArea would find an area to close
        // and log nothing.
        Gui::BeginArea({100, 0, 100, 100});
        Gui::SetContentColor(Color::Blue());
        throw std::runtime_error("broken panel");
    });
    Draw([&] { Gui::Label({}, red, {.width = 40}); });
    Draw([] { Gui::EndArea(); });
    log.Expect("broken panel");
    log.Expect("EndArea without BeginArea");
    Step();
    EXPECT_EQ(Row(), "RR........");
}

TEST_F(ImmediateGuiTest, ButtonsHearAPressThatBeginsAndEndsOnThem) {
    std::vector<std::string> clicks;
    Draw([&] {
        Gui::BeginHorizontal();
        if (Gui::Button("A", {.width = 100, .height = 100})) clicks.emplace_back("A");
        if (Gui::Button("B", {.width = 100, .height = 100})) clicks.emplace_back("B");
        Gui::EndHorizontal();
    });
    Step();
    Click(150, 50);
    Click(20, 90);
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "A"}));

    // Pressed on A and let go on B, so neither button reports a click and the count stays at two.
    Input::InjectMouseMove({20, 50});
    Input::InjectMouseButton(0, true);
    Step();
    Input::InjectMouseMove({150, 50});
    Input::InjectMouseButton(0, false);
    Step(2);
    EXPECT_EQ(clicks.size(), 2u) << "a press that slides off its button clicks nothing";
}

TEST_F(ImmediateGuiTest, TextFieldsTakeTheKeysWhenTapped) {
    std::string first = "ab", second = "";
    Draw([&] {
        // The fields keep no text of their own here: the strings live in the test and take
        // whatever each call returns.
        first = Gui::TextField(first, 4);
        second = Gui::TextField(second, 20);
    });
    Step();
    Input::InjectText("cdef");
    Step();
    EXPECT_EQ(first, "ab") << "no field has the keys yet";

    Click(100, 5);
    Input::InjectText("cdef");
    Step();
    // Two of the four typed characters fit within the limit of 4.
    EXPECT_EQ(first, "abcd");
    // The backspace must act before the text of the same step, because a full field would have no
    // room for the new character. That one takes three bytes in UTF-8, so the limit counts
    // characters and not bytes.
    Input::InjectKey(KeyCode::Backspace, true);
    Input::InjectText("汉");
    Step();
    EXPECT_EQ(first, "abc汉");

    Click(100, 40);
    Input::InjectText("x");
    Step();
    EXPECT_EQ(first + "|" + second, "abc汉|x") << "a tap elsewhere moves the keys";
}

TEST_F(ImmediateGuiTest, AWarmPanelAllocatesNothingAndFollowsTheScreensSize) {
    if (!bench::CountsAllocations()) GTEST_SKIP() << "the sanitizers' heap is not counted";
    const GuiStyle red = Block(Color::Red()), green = Block(Color::Green());
    const GuiStyle label{.fontSize = 12};
    // Longer than a string keeps in place, as addresses and byte counts are.
    const std::string address = "http://127.0.0.1:8080/content/bundles/music.asset";
    std::string typed = "a field of thirty-odd characters";
    Draw([&] {
        Gui::BeginHorizontal();
        Gui::Label({}, red, {.width = 60, .height = 20});
        Gui::Label({}, green, {.height = 20});
        Gui::EndHorizontal();
    });
    Draw([&] {
        Gui::BeginArea({0, 60, 200, 20}, &red);
        Gui::BeginHorizontal();
        Gui::Label({address, Texture2D::White()}, label, {.width = 100});
        Gui::Label(address, label);
        Gui::EndHorizontal();
        Gui::EndArea();
        Gui::Space(80);
        Gui::Button(address, {.width = 60, .height = 10});
        // The string is moved in and assigned back, since a copy of its 32 characters could need a
        // new buffer in each step.
        typed = Gui::TextField(std::move(typed), 40, {.height = 10});
    });
    // The first steps may allocate while buffers grow; only the five after them are counted.
    Step(3);
    const int64_t before = bench::AllocationCount();
    Step(5);
    EXPECT_EQ(bench::AllocationCount() - before, 0);
    EXPECT_EQ(Row(10), "RRRGGGGGGG");

    Screen::SetResolution(100, 50, false);
    Step(2);
    EXPECT_EQ(Graphics::CapturePicture().GetWidth(), 100);
    // Five samples now span the width of 100: red keeps its 60 pixels and green shrinks to 40.
    EXPECT_EQ(Row(10), "RRRGG") << "a row takes what is left of the narrower screen";
    EXPECT_EQ(Row(30), ".....") << "places are counted from the top of the lower screen";
}

}  // namespace
}  // namespace engine
