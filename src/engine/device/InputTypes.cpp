/*
 * Makes touches, input and the screen known to scripts. RegisterInputTypes is the entry point: it
 * registers the world types, opens the input module, adds the enums, and then adds three types,
 * each with one of the Describe functions here. Those functions pair C++ members with script names
 * by hand, so a new member of Input stays out of this description until it is listed.
 */
#include "engine/device/InputTypes.h"

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/WorldTypes.h"

namespace engine {
namespace {

// Input::GetTouch returns a touch by value, so a script that keeps one holds a copy that does not
// follow the finger into later frames.
void DescribeTouch(TypeBuilder<Touch>& type) {
    type.Property<&Touch::fingerId>("fingerId")
        .Property<&Touch::position>("position")
        .Property<&Touch::delta>("delta")
        .Property<&Touch::phase>("phase");
}

// The strings of the functions spell out the parameter names as well. Among the properties, the
// clipboard alone has a setter. The functions that return spans are not listed: scripts go through
// the touches with touchCount and GetTouch, so for a count of 2 the indexes are 0 and 1.
// BeginFrame is not listed either, so a script can inject events here but not step the frame.
void DescribeInput(TypeBuilder<Input>& type) {
    type.Property<&Input::GetMousePosition>("mousePosition")
        .Property<&Input::GetMouseDelta>("mouseDelta")
        .Property<&Input::GetScrollDelta>("scrollDelta")
        .Property<&Input::GetTouchCount>("touchCount")
        .Property<&Input::IsAnyKeyHeld>("anyKeyHeld")
        .Property<&Input::GetComposition>("composition")
        .Property<&Input::GetClipboard, &Input::SetClipboard>("clipboard")
        .Function<&Input::GetMouseButton>("GetMouseButton(button)")
        .Function<&Input::GetMouseButtonDown>("GetMouseButtonDown(button)")
        .Function<&Input::GetMouseButtonUp>("GetMouseButtonUp(button)")
        .Function<&Input::GetTouch>("GetTouch(index)")
        .Function<&Input::GetKey>("GetKey(key)")
        .Function<&Input::GetKeyDown>("GetKeyDown(key)")
        .Function<&Input::GetKeyUp>("GetKeyUp(key)")
        .Function<&Input::GetAxis>("GetAxis(name)")
        .Function<&Input::SetAxis>("SetAxis(name, value)")
        .Function<&Input::HasAxis>("HasAxis(name)")
        .Function<&Input::RemoveAxis>("RemoveAxis(name)")
        .Function<&Input::InjectMouseMove>("InjectMouseMove(position)")
        .Function<&Input::InjectMouseButton>("InjectMouseButton(button, isDown)")
        .Function<&Input::InjectClick>("InjectClick(position)")
        .Function<&Input::InjectScroll>("InjectScroll(notches)")
        .Function<&Input::InjectTouch>("InjectTouch(fingerId, phase, position)")
        .Function<&Input::InjectKey>("InjectKey(key, isDown)")
        .Function<&Input::InjectText>("InjectText(text)")
        .Function<&Input::InjectComposition>("InjectComposition(text)");
}

// The safe area and the orientation have a setter beside the getter. Width, height, size and full
// screen have a getter alone; a script asks for changes to them through SetSize and SetResolution.
void DescribeScreen(TypeBuilder<Screen>& type) {
    type.Property<&Screen::GetWidth>("width")
        .Property<&Screen::GetHeight>("height")
        .Property<&Screen::GetSize>("size")
        .Property<&Screen::GetSafeArea, &Screen::SetSafeArea>("safeArea")
        .Property<&Screen::GetOrientation, &Screen::SetOrientation>("orientation")
        .Property<&Screen::IsFullScreen>("fullScreen")
        .Function<&Screen::SetSize>("SetSize(width, height)")
        .Function<&Screen::SetResolution>("SetResolution(width, height, fullScreen)");
}

// Each key is given as a script name and an enumerator, and nothing compares the two, so a swapped
// pair would still compile. A key added to KeyCode needs an entry here to get its name in this
// table.
void RegisterKeyCodes(TypeRegistry& types) {
    using enum KeyCode;
    // clang-format off
    types.AddFlags<KeyCode>("Engine.KeyCode", {
        {"None", None}, {"Backspace", Backspace}, {"Tab", Tab}, {"Return", Return},
        {"Escape", Escape}, {"Space", Space}, {"Quote", Quote}, {"Comma", Comma},
        {"Minus", Minus}, {"Period", Period}, {"Slash", Slash}, {"Digit0", Digit0},
        {"Digit1", Digit1}, {"Digit2", Digit2}, {"Digit3", Digit3}, {"Digit4", Digit4},
        {"Digit5", Digit5}, {"Digit6", Digit6}, {"Digit7", Digit7}, {"Digit8", Digit8},
        {"Digit9", Digit9}, {"Semicolon", Semicolon}, {"Equals", Equals},
        {"LeftBracket", LeftBracket}, {"Backslash", Backslash}, {"RightBracket", RightBracket},
        {"BackQuote", BackQuote}, {"A", A}, {"B", B}, {"C", C}, {"D", D}, {"E", E}, {"F", F},
        {"G", G}, {"H", H}, {"I", I}, {"J", J}, {"K", K}, {"L", L}, {"M", M}, {"N", N}, {"O", O},
        {"P", P}, {"Q", Q}, {"R", R}, {"S", S}, {"T", T}, {"U", U}, {"V", V}, {"W", W}, {"X", X},
        {"Y", Y}, {"Z", Z}, {"Delete", Delete}, {"Keypad0", Keypad0}, {"Keypad1", Keypad1},
        {"Keypad2", Keypad2}, {"Keypad3", Keypad3}, {"Keypad4", Keypad4}, {"Keypad5", Keypad5},
        {"Keypad6", Keypad6}, {"Keypad7", Keypad7}, {"Keypad8", Keypad8}, {"Keypad9", Keypad9},
        {"KeypadEnter", KeypadEnter}, {"Up", Up}, {"Down", Down}, {"Right", Right},
        {"Left", Left}, {"Insert", Insert}, {"Home", Home}, {"End", End}, {"PageUp", PageUp},
        {"PageDown", PageDown}, {"F1", F1}, {"F2", F2}, {"F3", F3}, {"F4", F4}, {"F5", F5},
        {"F6", F6}, {"F7", F7}, {"F8", F8}, {"F9", F9}, {"F10", F10}, {"F11", F11}, {"F12", F12},
        {"RightShift", RightShift}, {"LeftShift", LeftShift}, {"RightControl", RightControl},
        {"LeftControl", LeftControl}, {"RightAlt", RightAlt}, {"LeftAlt", LeftAlt}});
    // clang-format on
}

}  // namespace

void RegisterInputTypes(TypeRegistry& types) {
    // Runs before the module check, so the world types are asked for even when that check ends the
    // call.
    RegisterWorldTypes(types);
    if (!types.BeginModule("input")) return;
    RegisterKeyCodes(types);
    // The enums go in ahead of Touch, Input and Screen, whose members use them.
    types.AddEnum<TouchPhase>("Engine.TouchPhase", {{"Began", TouchPhase::Began},
                                                    {"Moved", TouchPhase::Moved},
                                                    {"Stationary", TouchPhase::Stationary},
                                                    {"Ended", TouchPhase::Ended},
                                                    {"Canceled", TouchPhase::Canceled}});
    types.AddEnum<ScreenOrientation>("Engine.ScreenOrientation",
                                     {{"Portrait", ScreenOrientation::Portrait},
                                      {"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
                                      {"LandscapeLeft", ScreenOrientation::LandscapeLeft},
                                      {"LandscapeRight", ScreenOrientation::LandscapeRight}});
    // The describing functions are passed in here, whereas Device has a static Describe of its
    // own; Input's header thus needs nothing from the script layer.
    types.Add<Touch>("Engine.Touch", DescribeTouch);
    types.Add<Input>("Engine.Input", DescribeInput);
    types.Add<Screen>("Engine.Screen", DescribeScreen);
}

}  // namespace engine
