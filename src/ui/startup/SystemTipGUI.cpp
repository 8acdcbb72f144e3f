/*
 * Shows queued tip texts as stacked lines that fade by themselves. Add puts a text in m_Queue, and
 * PlayTipOne moves it to m_Showings, gives it a pooled or new line in m_Curr and starts its fade.
 * When the fade ends, OnFaded returns the line to m_Pool and calls PlayTipOne again, which keeps
 * the queue moving without an update loop.
 */
#include "ui/startup/SystemTipGUI.h"

#include <algorithm>

#include "core/Service.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/canvas/containers/CanvasScaler.h"
#include "engine/canvas/effects/Outline.h"
#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/Device.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SceneNode.h"

namespace xgame {
namespace {

using engine::CanvasGroup;
using engine::Ref;
using engine::Transform;
using engine::Vector2;

constexpr int kSortingOrder = 999;
constexpr Vector2 kReferenceResolution{1280, 720};
constexpr float kMatchBoth = 0.5f;
constexpr int kFontSize = 22;
constexpr float kLineSpacing = 30;
constexpr float kShownSeconds = 5;
constexpr float kFadeSeconds = 1;
constexpr float kRestackSeconds = 0.2f;

}  // namespace

void SystemTipGUI::Describe(engine::TypeBuilder<SystemTipGUI>& type) {
    type.Property<&Instance>("Instance")
        .Field<&s_MaxTipNum>("s_MaxTipNum")
        .Method<&SystemTipGUI::Add>("Add(tip)")
        .Function<&ShowTip>("ShowTip(content)");
}

SystemTipGUI& SystemTipGUI::Instance() {
    return Service<SystemTipGUI>::Get({.name = "SystemTipGUI", .isUnderRoot = true});
}

void SystemTipGUI::ShowTip(const std::string& content) {
    if (engine::Device::Get().isDebugBuild) Instance().Add(content);
}

void SystemTipGUI::OnWake() {
    engine::SceneNode& node = GetNode();
    auto& canvas = node.GetOrAddComponent<engine::Canvas>();
    canvas.SetMode(engine::CanvasMode::Overlay);
    canvas.SetSortingOrder(kSortingOrder);
    auto& scaler = node.GetOrAddComponent<engine::CanvasScaler>();
    scaler.scaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = kReferenceResolution;
    scaler.matchWidthOrHeight = kMatchBoth;
}

void SystemTipGUI::Add(const std::string& tip) {
    // Between them the two containers hold a text from here until its fade ends, after which it
    // may be added again.
    if (m_Showings.contains(tip) || std::ranges::find(m_Queue, tip) != m_Queue.end()) return;
    m_Queue.push_back(tip);
    PlayTipOne();
}

void SystemTipGUI::PlayTipOne() {
    // Starts one tip at most. If the limit drops from 8 to 5 while 8 lines show, nothing new
    // starts until only 4 are left.
    if (static_cast<int>(m_Curr.size()) >= s_MaxTipNum || m_Queue.empty()) return;
    TextGUI line;
    // A line whose node was destroyed from outside is dropped rather than reused.
    while (!m_Pool.empty() && !line.transform) {
        line = m_Pool.front();
        m_Pool.erase(m_Pool.begin());
    }
    if (line.transform && line.text && line.canvasGroup) {
        // Stops a slide left over from Restack, which would otherwise pull the line away from the
        // start position set next.
        engine::Tweens::Kill(line.transform);
        line.transform->SetAnchoredPosition({0, m_Spos});
    } else {
        line = CreateTextGUI();
    }
    // A reused line comes back with alpha 0 from its last fade.
    line.canvasGroup->SetAlpha(1);
    const std::string text = m_Queue.front();
    m_Queue.pop_front();
    m_Showings.insert(text);
    line.text->SetText(text);
    StartFade(line, text);
    m_Curr.push_back(line);
    Restack();
}

SystemTipGUI::TextGUI SystemTipGUI::CreateTextGUI() {
    const Ref<engine::SceneNode> node = engine::SceneNode::Create("GUI_Tip_Text", &GetTransform());
    TextGUI line;
    auto& text = node->AddComponent<engine::Text>();
    text.SetFontSize(kFontSize);
    text.SetAlignment(engine::Alignment::MiddleCenter);
    line.text = &text;
    line.canvasGroup = &node->AddComponent<CanvasGroup>();
    node->AddComponent<engine::Outline>();
    node->AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
    Transform& transform = node->GetTransform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale({1, 1, 1});
    // Spans the parent's full width at half its height. The fitter sets the height from the text.
    transform.SetAnchorMin({0, 0.5f});
    transform.SetAnchorMax({1, 0.5f});
    transform.SetSizeDelta({0, 0});
    transform.SetAnchoredPosition({0, m_Spos});
    line.transform = &transform;
    return line;
}

void SystemTipGUI::StartFade(const TextGUI& line, const std::string& text) {
    CanvasGroup& group = *line.canvasGroup;
    // The tip is gone 6 seconds after it starts: 5 of delay, then 1 of fading. The tween is tied
    // to the canvas group, not the transform, so the Kill calls on the transform leave it running.
    engine::Tweens::To(
        &group, [&group] { return group.GetAlpha(); },
        [&group](float alpha) { group.SetAlpha(alpha); }, 0.0f, kFadeSeconds)
        ->SetDelay(kShownSeconds)
        ->OnComplete(
            {this, [this, transform = line.transform, text] { OnFaded(transform, text); }});
}

void SystemTipGUI::OnFaded(const Ref<Transform>& line, const std::string& text) {
    // Erased even when the line is not found below, so the text does not stay blocked.
    m_Showings.erase(text);
    const auto shown = std::ranges::find(m_Curr, line, &TextGUI::transform);
    if (shown != m_Curr.end()) {
        m_Pool.push_back(*shown);
        m_Curr.erase(shown);
    }
    // Comes after the line is pooled and its place freed, so the next tip can use both.
    PlayTipOne();
}

// With three lines and m_Spos at 80, the oldest goes to 170, the next to 140 and the newest to
// 110. Heights count up from the newest, so removing the oldest line moves no other, and OnFaded
// need not restack.
void SystemTipGUI::Restack() {
    const size_t count = m_Curr.size();
    for (size_t i = 0; i < count; ++i) {
        if (!m_Curr[i].transform) continue;
        const float height = m_Spos + static_cast<float>(count - i) * kLineSpacing;
        engine::Tweens::Kill(m_Curr[i].transform);
        engine::TransformTweens::AnchoredMove(*m_Curr[i].transform, {0, height}, kRestackSeconds);
    }
}

}  // namespace xgame
