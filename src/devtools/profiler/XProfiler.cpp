/*
 * Takes the profiler from a tap counter to an open overlay and back. OnWake enables the component,
 * which clones the touch template; OnTouchClick counts taps on that button and at the threshold
 * opens the overlay and hides the button, and OnCloseClick or Escape reverses both. Show is a
 * toggle on m_IsShow, so its callers must know which way it will go. The first profiler and the
 * resolution sit in function statics shared by the whole process.
 */
#include "devtools/profiler/XProfiler.h"

#include <optional>

#include "core/nodes/EngineExtension.h"
#include "devtools/profiler/XProfilerLoggerPage.h"
#include "engine/canvas/controls/Button.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/buttons/XButton.h"
#include "ui/widgets/effects/VarnExtension.h"

namespace xgame {
namespace {

using engine::Ref;
using engine::SceneNode;

constexpr std::string_view kTouchButtonPath = "Canvas/Root/Button";
constexpr std::string_view kCloseButtonPath = "Canvas/Root/ListView/closeBtn";

/// The first profiler made, while it lives.
Ref<XProfiler>& Existing() {
    static Ref<XProfiler> s_Existing;
    return s_Existing;
}

std::optional<engine::Vector2>& Resolution() {
    static std::optional<engine::Vector2> s_Resolution;
    return s_Resolution;
}

/// Null when the app has no such template.
Ref<SceneNode> InstantiateKept(std::string_view name) {
    const auto source = engine::Resources::Load<SceneNode>(name);
    if (!source) return nullptr;
    // The loaded node serves as the pattern; the changes from here on go to the clone.
    Ref<SceneNode> instance = source->Clone();
    instance->KeepAcrossLoads();
    return instance;
}

}  // namespace

void XProfiler::Describe(engine::TypeBuilder<XProfiler>& type) {
    type.Function<&XProfiler::ActivedProfiler>("ActivedProfiler(value)")
        .Property<&XProfiler::GetResolution, &XProfiler::SetResolution>("resolution")
        .Method<&XProfiler::EnabledProfiler>("EnabledProfiler(value)")
        .Method<&XProfiler::Show>("Show")
        .Method<&XProfiler::ShowDownloadDetails>("ShowDownloadDetails")
        .Method<&XProfiler::ShowView>("ShowView")
        .Property<&XProfiler::m_IsEnabled>("m_IsEnabled")
        .Property<&XProfiler::m_IsShow>("m_IsShow")
        .Property<&XProfiler::m_ClickTouchCount>("m_ClickTouchCount")
        .Property<&XProfiler::m_ShowViewCount>("m_ShowViewCount")
        .Property<&XProfiler::m_UISceneNode>("m_UISceneNode")
        .Property<&XProfiler::m_DownloadDetailsGO>("m_DownloadDetailsGO")
        .Property<&XProfiler::m_TouchSceneNode>("m_TouchSceneNode");
}

void XProfiler::ActivedProfiler(bool value) {
    if (!engine::Device::Get().isDebugBuild) return;
    if (!Existing()) {
        Ref<SceneNode> node = SceneNode::Create("XProfiler");
        node->KeepAcrossLoads();
        // OnWake has to run inside AddComponent, since it fills Existing(), which is dereferenced
        // just below. It also enables the profiler, so ActivedProfiler(false) with none alive
        // makes the button first and then hides it.
        node->AddComponent<XProfiler>();
    }
    Existing()->EnabledProfiler(value);
}

engine::Vector2 XProfiler::GetResolution() {
    auto& resolution = Resolution();
    // The size is taken at the first read and kept, so a later resize changes nothing here until
    // SetResolution is called. A value set before the first read wins over the screen's.
    if (!resolution) {
        resolution = engine::Vector2(static_cast<float>(engine::Screen::GetWidth()),
                                     static_cast<float>(engine::Screen::GetHeight()));
    }
    return *resolution;
}

void XProfiler::SetResolution(engine::Vector2 resolution) {
    Resolution() = resolution;
}

void XProfiler::OnWake() {
    // A second profiler does not replace the first, so ActivedProfiler goes on steering the first.
    if (!Existing()) Existing() = this;
    XProfilerLoggerPage::EnableLogger();
    EnabledProfiler(true);
}

void XProfiler::EnabledProfiler(bool value) {
    m_IsEnabled = value;
    // The click handler is added in the branch that makes the button, so switching on again only
    // reactivates the node and one tap is not counted twice.
    if (!m_TouchSceneNode && value) {
        m_TouchSceneNode = InstantiateKept(kTouchTemplate);
        auto* button = m_TouchSceneNode ? EngineExtension::FindComponent<engine::Button>(
                                              m_TouchSceneNode->GetTransform(), kTouchButtonPath)
                                        : nullptr;
        if (button) button->onClick.Add(this, &XProfiler::OnTouchClick);
    } else if (m_TouchSceneNode) {
        m_TouchSceneNode->SetActive(value);
    }
    if (!value) XProfilerLoggerPage::DisabledLogger();
}

void XProfiler::Show() {
    if (!m_UISceneNode) {
        m_UISceneNode = InstantiateKept(kOverlayTemplate);
        if (!m_UISceneNode) return;
        if (auto* close = EngineExtension::FindComponent<XGUI::XButton>(
                m_UISceneNode->GetTransform(), kCloseButtonPath)) {
            VarnExtension::AddClickEvent(*close, {this, &XProfiler::OnCloseClick});
        }
    }
    // Reached only with an overlay in hand: when the template is missing, the flag keeps its
    // value.
    m_IsShow = !m_IsShow;
    m_UISceneNode->SetActive(m_IsShow);
}

void XProfiler::ShowDownloadDetails() {
    if (!m_DownloadDetailsGO) m_DownloadDetailsGO = InstantiateKept(kDownloadTemplate);
}

void XProfiler::ShowView() {
    Show();
    ShowDownloadDetails();
}

void XProfiler::OnTouchClick() {
    // Without this test, enough taps on a button left visible would toggle the open overlay shut.
    if (m_IsShow) return;
    // With the default of 5, taps one to four return here and the fifth opens. The count has no
    // time limit.
    if (++m_ClickTouchCount < m_ShowViewCount) return;
    Show();
    ShowDownloadDetails();
    m_ClickTouchCount = 0;
    if (m_TouchSceneNode) m_TouchSceneNode->SetActive(false);
}

void XProfiler::OnCloseClick() {
    // The close button is part of the overlay, so m_IsShow is true here and the toggle closes.
    Show();
    if (m_TouchSceneNode) m_TouchSceneNode->SetActive(true);
}

void XProfiler::OnFrame() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    if (m_IsShow) {
        Show();
        ShowDownloadDetails();
    }
    if (m_IsEnabled && !m_IsShow && m_TouchSceneNode) m_TouchSceneNode->SetActive(true);
}

void XProfiler::OnDestroy() {
    // Only the registered profiler clears the slot; the end of a spare one leaves the first in
    // place.
    if (Existing() == this) Existing() = nullptr;
}

}  // namespace xgame
