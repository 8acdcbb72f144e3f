/*
 * Lays out, hit-tests and draws controls that last one frame. The methods share one GuiState,
 * reached mostly through State(), which first catches up: a new frame rereads the pointer and
 * restarts the text field count, and a new step resets the layout and both tints. A laid-out
 * control takes its rectangle from the layout, draws nothing if that lies outside the clip, and
 * otherwise hands background, picture and text to GuiOverlay. Text fields must come in the same
 * order in each frame to keep the keys, because focus is remembered by position.
 */
#include "engine/canvas/ImmediateGui.h"

#include <optional>

#include "engine/base/Immortal.h"
#include "engine/base/Utf16.h"
#include "engine/canvas/immediate/GuiLayout.h"
#include "engine/canvas/immediate/GuiOverlay.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Scheduler.h"
#include "engine/world/Time.h"

namespace engine {
namespace {

/// A pressed button's background, against its own.
constexpr float kPressedShade = 0.7f;

GuiStyle MakeStyle(Color tint, Alignment alignment) {
    return {.background = Texture2D::White(), .backgroundTint = tint, .alignment = alignment};
}

/// What the GUI steps share: the layout and colours of the current step, the pointer of this
/// frame, and which text field has the keys.
struct GuiState {
    // The label style is left with the defaults of GuiStyle.
    GuiState() {
        skin.button = MakeStyle({0.22f, 0.24f, 0.28f, 0.92f}, Alignment::MiddleCenter);
        skin.textField = MakeStyle({0.08f, 0.08f, 0.1f, 0.92f}, Alignment::MiddleLeft);
        skin.box = MakeStyle({0, 0, 0, 0.5f}, Alignment::UpperCenter);
    }

    /// Each GUI step, and each frame, starts afresh: a control of one component never lands in
    /// another's area.
    void CatchUp() {
        if (frame != Time::FrameCount()) {
            frame = Time::FrameCount();
            ReadPointer();
            textFieldCount = 0;
            // Forces the reset below in a new frame, even if the step counter has not moved since
            // the last one.
            step = -1;
        }
        const long step = Scheduler::Get().GetGuiStepsBegun();
        if (step == this->step) return;
        this->step = step;
        const auto screen = Vector2(static_cast<float>(Screen::GetWidth()),
                                    static_cast<float>(Screen::GetHeight()));
        layout.Reset({Vector2::Zero(), screen});
        backgroundColor = Color::White();
        contentColor = Color::White();
    }

    // A release lives for one frame, while a press stays until the next one replaces it, so a
    // click can be judged many frames after it began. Touches are read after the mouse and replace
    // its points; of several touches, the last one counts.
    void ReadPointer() {
        release.reset();
        const auto toGui = [](Vector2 point) {
            // Input counts y from the bottom and the GUI from the top: on a screen 1080 high, an
            // input y of 1000 becomes 80.
            return Vector2(point.x, static_cast<float>(Screen::GetHeight()) - point.y);
        };
        if (Input::GetMouseButtonDown(0)) press = toGui(Input::GetMousePosition());
        if (Input::GetMouseButtonUp(0)) release = toGui(Input::GetMousePosition());
        for (const Touch& touch : Input::GetTouches()) {
            if (touch.phase == TouchPhase::Began) press = toGui(touch.position);
            if (touch.IsOver()) release = toGui(touch.position);
        }
        isHeld = Input::GetMouseButton(0) || Input::GetTouchCount() > 0;
    }

    /// True once per release, for the first control that both the press and the release hit.
    bool TakeClick(Rect area) {
        // Both points must lie in the area, so sliding off a button before letting go cancels the
        // click.
        if (!release || !press || !area.Contains(*press) || !area.Contains(*release)) return false;
        release.reset();
        return true;
    }

    // The press outlives its release, so isHeld is what ends the pressed look.
    bool IsPressing(Rect area) const { return isHeld && press && area.Contains(*press); }

    ImmediateGui::Skin skin;
    GuiLayout layout;
    Color backgroundColor = Color::White();
    Color contentColor = Color::White();
    std::optional<Vector2> press;
    std::optional<Vector2> release;
    bool isHeld = false;
    int textFieldCount = 0;
    /// Counted in the order in which the frame draws them.
    std::optional<int> focusedTextField;
    int frame = -1;
    long step = -1;
};

// Go through here rather than through Immortal for anything that belongs to a step, or its first
// control would meet the layout, tints and pointer of an earlier one.
GuiState& State() {
    GuiState& state = Immortal<GuiState>();
    state.CatchUp();
    return state;
}

// Touching edges count as outside: with a clip that ends at x = 100, an area that starts at 100 is
// skipped.
bool IsOutside(Rect area, Rect clip) {
    return area.XMax() <= clip.x || area.x >= clip.XMax() || area.YMax() <= clip.y ||
           area.y >= clip.YMax();
}

// The style's tint, the step's tint and the shade are multiplied. The shade has an alpha of 1, so
// it darkens without changing the opacity.
void DrawBackground(Rect area, const GuiStyle& style, float shade = 1) {
    if (!style.background) return;
    const Color tint = style.backgroundTint * State().backgroundColor;
    GuiOverlay::Get().DrawPicture(area, style.background, tint * Color(shade, shade, shade, 1));
}

/// The picture fits the height, at the left; the text takes the rest.
void DrawContent(Rect area, const GuiContent& content, const GuiStyle& style) {
    // With an area 100 by 30 at x = 0 and a padding of 4, inner starts at 4 and is 92 wide. A
    // picture then gets a side of 30 - 8 = 22, and the text starts at 30 with a width of 66.
    Rect inner{area.x + style.padding, area.y, area.width - 2 * style.padding, area.height};
    const Color tint = State().contentColor;
    if (content.image) {
        const float side = inner.height - 2 * style.padding;
        GuiOverlay::Get().DrawPicture({inner.x, inner.y + style.padding, side, side}, content.image,
                                      tint);
        inner.x += side + style.padding;
        inner.width -= side + style.padding;
    }
    // The picture may have used up the width, which leaves no room for text.
    if (content.text.empty() || inner.width <= 0) return;
    GuiOverlay::Get().DrawText(inner, content.text, style, style.textColor * tint);
}

/// Applies this frame's typing.
void Type(std::string& text) {
    for (const Keystroke& stroke : Input::GetKeystrokes()) {
        if (stroke.key == KeyCode::Backspace && !text.empty()) {
            text.resize(Utf8Offset(text, Utf16Length(text) - 1));
        }
        text += stroke.text;
    }
}

}  // namespace

void ImmediateGui::Describe(TypeBuilder<ImmediateGui>& type) {
    type.Function<static_cast<void (*)(Rect, const std::string&)>(&ImmediateGui::Label)>(
        "Label(area, text)");
}

// Goes past State(), so asking for the skin starts no step. CatchUp does not touch the skin, so
// changes to it last.
ImmediateGui::Skin& ImmediateGui::GetSkin() {
    return Immortal<GuiState>().skin;
}

Color ImmediateGui::GetBackgroundColor() {
    return State().backgroundColor;
}

void ImmediateGui::SetBackgroundColor(Color color) {
    State().backgroundColor = color;
}

Color ImmediateGui::GetContentColor() {
    return State().contentColor;
}

void ImmediateGui::SetContentColor(Color color) {
    State().contentColor = color;
}

void ImmediateGui::BeginArea(Rect area, const GuiStyle* style) {
    if (style) DrawBackground(area, *style);
    State().layout.BeginArea(area);
}

void ImmediateGui::EndArea() {
    State().layout.EndArea();
}

void ImmediateGui::BeginHorizontal() {
    State().layout.BeginRow();
}

void ImmediateGui::EndHorizontal() {
    State().layout.EndRow();
}

void ImmediateGui::Space(float pixels) {
    State().layout.Space(pixels);
}

void ImmediateGui::Label(const GuiContent& content, const GuiStyle& style, GuiSize size) {
    GuiLayout& layout = State().layout;
    // The place is taken before the clip test, so a label out of view still moves the following
    // controls along.
    const Rect area = layout.Next(size, style.GetHeight());
    if (IsOutside(area, layout.GetClip())) return;
    DrawBackground(area, style);
    DrawContent(area, content, style);
}

bool ImmediateGui::Button(std::string_view text, GuiSize size) {
    GuiState& state = State();
    const GuiStyle& style = state.skin.button;
    const Rect area = state.layout.Next(size, style.GetHeight());
    // Returns before TakeClick, so a button wholly outside the clip neither reports a click nor
    // uses up the release.
    if (IsOutside(area, state.layout.GetClip())) return false;
    const bool isClicked = state.TakeClick(area);
    DrawBackground(area, style, state.IsPressing(area) ? kPressedShade : 1);
    DrawContent(area, text, style);
    return isClicked;
}

std::string ImmediateGui::TextField(std::string text, int maxLength, GuiSize size) {
    GuiState& state = State();
    const GuiStyle& style = state.skin.textField;
    const Rect area = state.layout.Next(size, style.GetHeight());
    // Counted before the clip test, so a field that goes out of view does not shift the numbers of
    // those after it.
    const int index = state.textFieldCount++;
    // A negative maxLength means no limit.
    const size_t limit = maxLength < 0 ? std::string::npos : static_cast<size_t>(maxLength);
    // Without a release the focus stays as it is. A hit moves the single index here, which also
    // takes the keys from the field that had them; a miss clears the index only if it was this
    // field's.
    if (state.release) {
        const bool isHit = state.TakeClick(area);
        if (isHit) state.focusedTextField = index;
        if (!isHit && state.focusedTextField == index) state.focusedTextField.reset();
    }
    const bool hasKeys = state.focusedTextField == index;
    if (hasKeys) Type(text);
    // Cuts after the typing, and also when the field has no keys: at a limit of 3, "abc" with a
    // typed "d" comes back as "abc".
    text.resize(Utf8Offset(text, limit));
    if (!IsOutside(area, state.layout.GetClip())) {
        DrawBackground(area, style);
        // The caret goes on and off again, so that the string keeps the room it grew.
        if (hasKeys) text += '|';
        DrawContent(area, text, style);
        if (hasKeys) text.pop_back();
    }
    return text;
}

// Needs no State(), since the area comes from the caller. The colour passed on is plain white,
// without the content tint, and the alignment is set last, whatever the style says.
void ImmediateGui::Label(Rect area, const std::string& text) {
    const GuiStyle& style = GetSkin().label;
    Text& label = GuiOverlay::Get().DrawText(area, text, style, Color::White());
    label.SetAlignment(Alignment::UpperLeft);
}

}  // namespace engine
