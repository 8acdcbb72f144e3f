#include "devtools/remote/RemoteProfileScreen.h"

#include "core/nodes/EngineExtension.h"
#include "devtools/remote/RemoteProfileClient.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/world/SceneNode.h"

namespace xgame::RemoteProfile {
namespace {

using engine::Ref;
using engine::SceneNode;

constexpr engine::Vector2 kRowSize{420, 56};
constexpr float kRowGap = 72;
constexpr int kFontSize = 26;
constexpr engine::Color kPanel{0.12f, 0.12f, 0.14f, 0.92f};
constexpr engine::Color kControl{0.28f, 0.3f, 0.36f, 1};
constexpr engine::Color kMark{0.4f, 0.8f, 0.45f, 1};

/// A centred row of the screen, `row` rows below the top one.
Ref<SceneNode> MakeRow(engine::Transform& parent, const char* name, int row) {
    const auto node = SceneNode::Create(name, &parent);
    engine::Transform& rect = node->GetTransform();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta(kRowSize);
    rect.SetAnchoredPosition({0, kRowGap - static_cast<float>(row) * kRowGap});
    node->AddComponent<engine::Image>().SetColor(kControl);
    return node;
}

Ref<engine::Text> MakeLabel(engine::Transform& parent, const std::string& text) {
    const auto node = SceneNode::Create("Label", &parent);
    engine::Transform& rect = node->GetTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto& label = node->AddComponent<engine::Text>();
    label.SetFontSize(kFontSize);
    label.SetAlignment(engine::Alignment::MiddleCenter);
    label.SetText(text);
    return Ref<engine::Text>(&label);
}

}  // namespace

void RemoteProfileScreen::Build(RemoteProfileClient& client) {
    const auto canvas = SceneNode::Create("Canvas", &client.GetTransform());
    EngineExtension::AddCanvas(*canvas, 0);
    engine::Transform& screen = canvas->GetTransform();

    const auto panel = SceneNode::Create("Panel", &screen);
    engine::Transform& whole = panel->GetTransform();
    whole.SetAnchorMin({0, 0});
    whole.SetAnchorMax({1, 1});
    whole.SetSizeDelta({0, 0});
    panel->AddComponent<engine::Image>().SetColor(kPanel);

    const auto list = MakeRow(whole, "DropDown", 0);
    auto& dropDown = list->AddComponent<engine::Dropdown>();
    dropDown.SetCaptionText(MakeLabel(list->GetTransform(), ""));

    const auto mode = MakeRow(whole, "Toggle", 1);
    MakeLabel(mode->GetTransform(), "Test mode (no server)");
    const auto markNode = SceneNode::Create("Mark", &mode->GetTransform());
    engine::Transform& markRect = markNode->GetTransform();
    markRect.SetAnchorMin({0, 0.5f});
    markRect.SetAnchorMax({0, 0.5f});
    markRect.SetSizeDelta({28, 28});
    markRect.SetAnchoredPosition({30, 0});
    auto& mark = markNode->AddComponent<engine::Image>();
    mark.SetColor(kMark);
    auto& toggle = mode->AddComponent<engine::Toggle>();
    toggle.SetGraphic(Ref<engine::Graphic>(&mark));
    toggle.SetIsOnWithoutNotify(false);

    const auto start = MakeRow(whole, "Button", 2);
    MakeLabel(start->GetTransform(), "Start");
    auto& button = start->AddComponent<engine::Button>();

    client.canvas = canvas;
    client.dropDown = Ref<engine::Dropdown>(&dropDown);
    client.toggle = Ref<engine::Toggle>(&toggle);
    client.button = Ref<engine::Button>(&button);
}

}  // namespace xgame::RemoteProfile
