#include "devtools/debug/DebugPageTemplate.h"

#include <string>

#include "engine/content/Resources.h"

namespace xgame {
namespace {

// The page fills the overlay's viewport: one row per action. Only the names of the controls are
// fixed; the page finds them by path.
constexpr const char* kDebugPage = R"({
  "name": "DebugPage",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [
    {"type": "Image", "color": [0.1, 0.12, 0.16, 0.92]},
    {"type": "VerticalLayoutGroup", "spacing": 12, "childForceExpandHeight": false,
     "padding": {"left": 24, "right": 24, "top": 24, "bottom": 24}},
    {"type": "XProfilerDebugPage"}],
  "children": [
    {"name": "InjectBtn",
     "components": [{"type": "Image", "color": [0.22, 0.46, 0.78, 1]}, {"type": "Button"},
                    {"type": "LayoutElement", "minHeight": 56, "preferredHeight": 56, "flexibleHeight": 0},
                    {"type": "HorizontalLayoutGroup", "spacing": 12, "childForceExpandWidth": false,
                     "padding": {"left": 8, "right": 16, "top": 8, "bottom": 8}}],
     "children": [
       {"name": "InputField",
        "components": [{"type": "Image", "color": [0.95, 0.95, 0.95, 1]},
                       {"type": "LayoutElement", "minWidth": 360, "flexibleWidth": 1},
                       {"type": "InputField", "textComponent": "./Text", "placeholder": "./Hint"}],
        "children": [
          {"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-16, 0]},
           "components": [{"type": "Text", "fontSize": 24, "alignment": "MiddleLeft", "color": [0.1, 0.1, 0.1, 1]}]},
          {"name": "Hint", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-16, 0]},
           "components": [{"type": "Text", "text": "192.168.1.10:8080", "fontSize": 24,
                           "alignment": "MiddleLeft", "color": [0.55, 0.55, 0.55, 1]}]}]},
       {"name": "Label",
        "components": [{"type": "LayoutElement", "minWidth": 160},
                       {"type": "Text", "text": "Inject Lua", "fontSize": 26, "alignment": "MiddleCenter",
                        "color": [1, 1, 1, 1]}]}]},
    {"name": "SProfiler",
     "components": [{"type": "Image", "color": [0.22, 0.46, 0.78, 1]}, {"type": "Button"},
                    {"type": "LayoutElement", "minHeight": 56, "preferredHeight": 56, "flexibleHeight": 0}],
     "children": [
       {"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Text", "text": "LuaProfiler", "fontSize": 26, "alignment": "MiddleCenter",
                        "color": [1, 1, 1, 1]}]}]},
    {"name": "AssetProfiler",
     "components": [{"type": "Image", "color": [0.22, 0.46, 0.78, 1]}, {"type": "Button"},
                    {"type": "LayoutElement", "minHeight": 56, "preferredHeight": 56, "flexibleHeight": 0}],
     "children": [
       {"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        "components": [{"type": "Text", "text": "AssetCache Snapshot", "fontSize": 26,
                        "alignment": "MiddleCenter", "color": [1, 1, 1, 1]}]}]},
    {"name": "Resolution",
     "components": [{"type": "LayoutElement", "minHeight": 56, "preferredHeight": 56, "flexibleHeight": 0},
                    {"type": "HorizontalLayoutGroup", "spacing": 12, "childForceExpandWidth": false}],
     "children": [
       {"name": "Text",
        "components": [{"type": "LayoutElement", "minWidth": 200},
                       {"type": "Text", "fontSize": 24, "alignment": "MiddleLeft", "color": [0.85, 0.85, 0.85, 1]}]},
       {"name": "AddButton_2",
        "components": [{"type": "Image", "color": [0.78, 0.36, 0.26, 1]}, {"type": "Button"},
                       {"type": "XProfilerLongClick"}, {"type": "LayoutElement", "minWidth": 64}],
        "children": [
          {"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           "components": [{"type": "Text", "text": "-", "fontSize": 34, "alignment": "MiddleCenter",
                           "color": [1, 1, 1, 1]}]}]},
       {"name": "InputField",
        "components": [{"type": "Image", "color": [0.95, 0.95, 0.95, 1]},
                       {"type": "LayoutElement", "minWidth": 220, "flexibleWidth": 1},
                       {"type": "InputField", "textComponent": "./Text"}],
        "children": [
          {"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-16, 0]},
           "components": [{"type": "Text", "fontSize": 24, "alignment": "MiddleCenter", "color": [0.1, 0.1, 0.1, 1]}]}]},
       {"name": "AddButton",
        "components": [{"type": "Image", "color": [0.3, 0.62, 0.34, 1]}, {"type": "Button"},
                       {"type": "XProfilerLongClick"}, {"type": "LayoutElement", "minWidth": 64}],
        "children": [
          {"name": "Text", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
           "components": [{"type": "Text", "text": "+", "fontSize": 34, "alignment": "MiddleCenter",
                           "color": [1, 1, 1, 1]}]}]}]}]
})";

}  // namespace

void AddDebugPageTemplate() {
    engine::Resources::AddFile("DebugPage.preset", kDebugPage);
}

}  // namespace xgame
