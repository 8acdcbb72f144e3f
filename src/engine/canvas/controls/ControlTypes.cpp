/*
 * Registers the event system, the pointer events and the controls with the type registry, each
 * under a name that starts with "Engine.". AddControlTypes is the way in: it runs AddEventTypes
 * first, then adds the controls, with each nested enum next to the class that owns it. The
 * registry passed in is the sole state touched, and nothing is kept here between calls.
 */
#include "engine/canvas/controls/ControlTypes.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/controls/ToggleGroup.h"
#include "engine/canvas/controls/input/Caret.h"
#include "engine/canvas/controls/input/InputField.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/events/GraphicRaycaster.h"
#include "engine/script/TypeRegistry.h"

namespace engine {
namespace {

// Covers what the handlers receive and what sends it: the button and event enums, the raycast and
// event data, and the two classes behind them.
void AddEventTypes(TypeRegistry& types) {
    types.AddEnum<PointerButton>("Engine.PointerButton", {{"Left", PointerButton::Left},
                                                          {"Right", PointerButton::Right},
                                                          {"Middle", PointerButton::Middle}});
    // Each row pairs a string with an enumerator by hand. Renaming the enumerator in C++ leaves
    // the registered name as it is, and a new enumerator has no name here until it gets a row of
    // its own.
    types.AddEnum<EventKind>("Engine.EventKind", {{"PointerEnter", EventKind::PointerEnter},
                                                  {"PointerExit", EventKind::PointerExit},
                                                  {"PointerDown", EventKind::PointerDown},
                                                  {"PointerUp", EventKind::PointerUp},
                                                  {"PointerClick", EventKind::PointerClick},
                                                  {"PrepareDrag", EventKind::PrepareDrag},
                                                  {"BeginDrag", EventKind::BeginDrag},
                                                  {"Drag", EventKind::Drag},
                                                  {"EndDrag", EventKind::EndDrag},
                                                  {"Scroll", EventKind::Scroll},
                                                  {"Select", EventKind::Select},
                                                  {"Deselect", EventKind::Deselect},
                                                  {"Submit", EventKind::Submit}});
    types.Add<RaycastResult>("Engine.RaycastResult");
    types.Add<PointerEvent>("Engine.PointerEvent");
    types.Add<EventSystem>("Engine.EventSystem");
    // The second template argument names the base type. The raycaster is registered as a
    // Component, while the three types above are registered without a base.
    types.Add<GraphicRaycaster, Component>("Engine.GraphicRaycaster");
}

}  // namespace

void AddControlTypes(TypeRegistry& types) {
    AddEventTypes(types);
    // Plain data that Selectable's transitions use, so neither names a base.
    types.Add<StateColors>("Engine.StateColors");
    types.Add<StateSprites>("Engine.StateSprites");
    // Listed ahead of Button, Toggle, Slider, Dropdown and InputField, which all name Selectable
    // as their base.
    types.Add<Selectable, Component>("Engine.Selectable");
    // Nested enums carry their owner's name as well, as in "Engine.Selectable.Transition", so that
    // a second control can have an enum of the same short name without a clash.
    types.AddEnum<Selectable::Transition>("Engine.Selectable.Transition",
                                          {{"None", Selectable::Transition::None},
                                           {"ColorTint", Selectable::Transition::ColorTint},
                                           {"SpriteSwap", Selectable::Transition::SpriteSwap}});
    types.AddEnum<Selectable::State>("Engine.Selectable.State",
                                     {{"Normal", Selectable::State::Normal},
                                      {"Highlighted", Selectable::State::Highlighted},
                                      {"Pressed", Selectable::State::Pressed},
                                      {"Selected", Selectable::State::Selected},
                                      {"Disabled", Selectable::State::Disabled}});
    // The base given here matches the C++ one. Button also derives from handler interfaces, but
    // those are not listed; its OnPointerClick and OnSubmit are exposed by Button::Describe
    // instead.
    types.Add<Button, Selectable>("Engine.Button");
    types.Add<Toggle, Selectable>("Engine.Toggle");
    types.Add<ToggleGroup, Component>("Engine.ToggleGroup");
    types.Add<Slider, Selectable>("Engine.Slider");
    types.AddEnum<Slider::Direction>("Engine.Slider.Direction",
                                     {{"LeftToRight", Slider::Direction::LeftToRight},
                                      {"RightToLeft", Slider::Direction::RightToLeft},
                                      {"BottomToTop", Slider::Direction::BottomToTop},
                                      {"TopToBottom", Slider::Direction::TopToBottom}});
    // A Component and not a Selectable, as in its class declaration, so it has none of the states
    // or transitions registered above.
    types.Add<ScrollRect, Component>("Engine.ScrollRect");
    types.AddEnum<ScrollRect::Movement>("Engine.ScrollRect.Movement",
                                        {{"Unrestricted", ScrollRect::Movement::Unrestricted},
                                         {"Elastic", ScrollRect::Movement::Elastic},
                                         {"Clamped", ScrollRect::Movement::Clamped}});
    types.Add<Dropdown, Selectable>("Engine.Dropdown");
    // This enum is not nested in InputField, so its name has no owner in the middle.
    types.AddEnum<InputContent>("Engine.InputContent",
                                {{"Standard", InputContent::Standard},
                                 {"IntegerNumber", InputContent::IntegerNumber},
                                 {"DecimalNumber", InputContent::DecimalNumber},
                                 {"Alphanumeric", InputContent::Alphanumeric},
                                 {"Password", InputContent::Password},
                                 {"Pin", InputContent::Pin}});
    // The caret is registered as a Graphic, unlike the input field below, which is a Selectable.
    types.Add<Caret, Graphic>("Engine.Caret");
    types.Add<InputField, Selectable>("Engine.InputField");
}

}  // namespace engine
