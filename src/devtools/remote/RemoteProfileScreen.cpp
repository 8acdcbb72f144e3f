/*
 * Builds a start screen in code: a panel over the whole canvas with three centred rows, which hold
 * a scene drop-down, a test-mode toggle and a start button. Build works from the outside in, with
 * helpers that create each node under its parent and add its graphics, and then hands the controls
 * to the client. The client adds the scenes and the click handler later. The drop-down gets a
 * hidden template with a single item for its list.
 */
#include "devtools/remote/RemoteProfileScreen.h"

#include "core/nodes/EngineExtension.h"
#include "devtools/remote/RemoteProfileClient.h"
#include "engine/canvas/containers/RectMask.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/world/SceneNode.h"

namespace xgame::RemoteProfile {
namespace {

using engine::Ref;
using engine::SceneNode;

constexpr engine::Vector2 kRowSize{420, 56};
// Measured from the centre of one row to the centre of the next, so rows 56 high stand 16 apart.
constexpr float kRowGap = 72;
constexpr int kFontSize = 26;
constexpr engine::Color kPanel{0.12f, 0.12f, 0.14f, 0.92f};
constexpr engine::Color kControl{0.28f, 0.3f, 0.36f, 1};
constexpr engine::Color kMark{0.4f, 0.8f, 0.45f, 1};
constexpr engine::Color kListBack{0.2f, 0.21f, 0.25f, 1};
/// Scene lists run long, so the list shows this many rows and scrolls.
constexpr float kListRows = 6;
constexpr float kMarkSize = 28;

/// A centred row of the screen, `row` rows below the top one.
Ref<SceneNode> MakeRow(engine::Transform& parent, const char* name, int row) {
    const auto node = SceneNode::Create(name, &parent);
    engine::Transform& rect = node->GetTransform();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta(kRowSize);
    // Row 0 lies at 72, row 1 at 0 and row 2 at -72, which centres a group of three. A fourth row
    // would need another offset to keep the group in the middle.
    rect.SetAnchoredPosition({0, kRowGap - static_cast<float>(row) * kRowGap});
    node->AddComponent<engine::Image>().SetColor(kControl);
    return node;
}

Ref<engine::Text> MakeLabel(engine::Transform& parent, const std::string& text) {
    const auto node = SceneNode::Create("Label", &parent);
    engine::Transform& rect = node->GetTransform();
    // Anchors in opposite corners with no extra size stretch the label over its parent, so its
    // centred text follows the size of the row.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto& label = node->AddComponent<engine::Text>();
    label.SetFontSize(kFontSize);
    label.SetAlignment(engine::Alignment::MiddleCenter);
    label.SetText(text);
    return Ref<engine::Text>(&label);
}

/// A square mark at the left of a row, which a toggle shows while it is on.
Ref<engine::Image> MakeMark(engine::Transform& parent) {
    const auto node = SceneNode::Create("Mark", &parent);
    engine::Transform& rect = node->GetTransform();
    // Anchored to the middle of the row's left edge. With a centred pivot, a mark 28 wide at
    // offset 30 covers 16 to 44, clear of the edge.
    rect.SetAnchorMin({0, 0.5f});
    rect.SetAnchorMax({0, 0.5f});
    rect.SetSizeDelta({kMarkSize, kMarkSize});
    rect.SetAnchoredPosition({30, 0});
    auto& mark = node->AddComponent<engine::Image>();
    mark.SetColor(kMark);
    return Ref<engine::Image>(&mark);
}

/// The list that the drop-down clones when tapped: a scrolling column below the row, with one
/// model item that it repeats for each scene.
Ref<engine::Transform> MakeListTemplate(engine::Transform& dropDown) {
    const auto list = SceneNode::Create("Template", &dropDown);
    // The template is only a model, so it stays inactive and does not show below the closed
    // drop-down.
    list->SetActive(false);
    // Anchored to the row's bottom edge with its pivot at the top, the list hangs below the row at
    // the same width. Its height is 56 * 6 = 336.
    list->GetTransform().SetPlacement({.anchorMin = {0, 0},
                                       .anchorMax = {1, 0},
                                       .pivot = {0.5f, 1},
                                       .sizeDelta = {0, kRowSize.y * kListRows}});
    list->AddComponent<engine::Image>().SetColor(kListBack);
    // Clips the items that lie outside those six rows, which the scrolling needs.
    list->AddComponent<engine::RectMask>();
    auto& scroll = list->AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;

    const auto items = SceneNode::Create("Items", &list->GetTransform());
    // The pivot at the top edge pins the column there, so added height extends it downwards. It
    // starts one row high, enough for the model item.
    items->GetTransform().SetPlacement({.anchorMin = {0, 1},
                                        .anchorMax = {1, 1},
                                        .pivot = {0.5f, 1},
                                        .sizeDelta = {0, kRowSize.y}});
    scroll.content = Ref<engine::Transform>(&items->GetTransform());

    const auto item = SceneNode::Create("Item", &items->GetTransform());
    item->GetTransform().SetPlacement(
        {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .sizeDelta = {0, kRowSize.y}});
    item->AddComponent<engine::Image>().SetColor(kControl);
    MakeLabel(item->GetTransform(), "");
    // The mark is the toggle's graphic, so an item shows it only while it is the chosen one.
    item->AddComponent<engine::Toggle>().SetGraphic(MakeMark(item->GetTransform()));
    return Ref<engine::Transform>(&list->GetTransform());
}

}  // namespace

void RemoteProfileScreen::Build(RemoteProfileClient& client) {
    const auto canvas = SceneNode::Create("Canvas", &client.GetTransform());
    EngineExtension::AddCanvas(*canvas, 0);
    engine::Transform& screen = canvas->GetTransform();

    const auto panel = SceneNode::Create("Panel", &screen);
    engine::Transform& whole = panel->GetTransform();
    // Covers the whole canvas, so the rows placed under it are centred on the screen.
    whole.SetAnchorMin({0, 0});
    whole.SetAnchorMax({1, 1});
    whole.SetSizeDelta({0, 0});
    panel->AddComponent<engine::Image>().SetColor(kPanel);

    const auto list = MakeRow(whole, "DropDown", 0);
    auto& dropDown = list->AddComponent<engine::Dropdown>();
    dropDown.SetCaptionText(MakeLabel(list->GetTransform(), ""));
    dropDown.listTemplate = MakeListTemplate(list->GetTransform());

    const auto mode = MakeRow(whole, "Toggle", 1);
    MakeLabel(mode->GetTransform(), "Test mode (no server)");
    auto& toggle = mode->AddComponent<engine::Toggle>();
    toggle.SetGraphic(MakeMark(mode->GetTransform()));
    // Off means server mode to the client. The value is set without a notification, since this is
    // the starting state and not a choice made by the user.
    toggle.SetIsOnWithoutNotify(false);

    const auto start = MakeRow(whole, "Button", 2);
    MakeLabel(start->GetTransform(), "Start");
    auto& button = start->AddComponent<engine::Button>();

    // Handed over once the screen is complete. The client hides and shows it through the canvas,
    // and reads the mode and the picked scene from the toggle and the drop-down.
    client.canvas = canvas;
    client.dropDown = Ref<engine::Dropdown>(&dropDown);
    client.toggle = Ref<engine::Toggle>(&toggle);
    client.button = Ref<engine::Button>(&button);
}

}  // namespace xgame::RemoteProfile
