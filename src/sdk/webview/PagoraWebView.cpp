#include "sdk/webview/PagoraWebView.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/device/Screen.h"
#include "engine/device/host/Host.h"
#include "engine/script/TypeBuilder.h"
#include "engine/web/Url.h"
#include "engine/world/SceneNode.h"

namespace xgame {
namespace {

using engine::Host;
using engine::Rect;

constexpr char kHostClass[] = "com.vorel.sdk.ThisPagoraInterface";
constexpr int kNoWebView = -1;

/// Passes on the two halves of "code|text".
void Report(const engine::Callback<void(int, const std::string&)>& event, const std::string& text) {
    const size_t bar = text.find('|');
    event(engine::ParseInt(text.substr(0, bar)).value_or(0),
          bar == std::string::npos ? "" : text.substr(bar + 1));
}

}  // namespace

void PagoraWebView::Describe(engine::TypeBuilder<PagoraWebView>& type) {
    type.StoredField<&PagoraWebView::frame>("frame")
        .Field<&PagoraWebView::onMessageReceived>("onMessageReceived")
        .Field<&PagoraWebView::onPageFinished>("onPageFinished")
        .Field<&PagoraWebView::onPageErrorReceived>("onPageErrorReceived")
        .Field<&PagoraWebView::onShouldClose>("onShouldClose")
        .Method<&PagoraWebView::SetBackgroundColor>("SetBackgroundColor(color)")
        .Method<&PagoraWebView::Load>("Load(url)")
        .Method<&PagoraWebView::Show>("Show(fadeSeconds)", 0.0f)
        .Method<&PagoraWebView::Hide>("Hide(fadeSeconds)", 0.0f)
        .Method<&PagoraWebView::CleanCache>("CleanCache")
        .Message<&PagoraWebView::MessageReceived>("MessageReceived")
        .Message<&PagoraWebView::PageFinished>("PageFinished")
        .Message<&PagoraWebView::PageErrorReceived>("PageErrorReceived")
        .Message<&PagoraWebView::ShouldClose>("ShouldClose");
}

void PagoraWebView::SetBackgroundColor(engine::Color color) {
    if (Open()) Call("setBackgroundColor", {color.r, color.g, color.b, color.a});
}

void PagoraWebView::Load(const std::string& url) {
    if (Open()) {
        Call("load", {engine::EscapeUnsendable(url)});
    } else {
        CallAfter(0, [this] { onPageErrorReceived(kNoWebView, "this device has no web view"); });
    }
}

void PagoraWebView::Show(float fadeSeconds) {
    if (Open()) Call("show", {fadeSeconds});
}

void PagoraWebView::Hide(float fadeSeconds) {
    if (Open()) Call("hide", {fadeSeconds});
}

void PagoraWebView::CleanCache() {
    if (Open()) Call("cleanCache");
}

void PagoraWebView::OnFrame() {
    if (!m_ViewName.empty() && !Same(GetArea(), m_SentArea)) SendFrame("thisSetFrame");
}

void PagoraWebView::OnDestroy() {
    if (!m_ViewName.empty() && Host::Activity()) Call("destroy");
}

void PagoraWebView::MessageReceived(const std::string& text) {
    constexpr std::string_view kSchemeEnd = "://";
    const std::string address = text.substr(0, text.find('?'));
    const size_t scheme = address.find(kSchemeEnd);
    onMessageReceived(address.substr(scheme == std::string::npos ? 0 : scheme + kSchemeEnd.size()));
}

void PagoraWebView::PageFinished(const std::string& text) {
    Report(onPageFinished, text);
}

void PagoraWebView::PageErrorReceived(const std::string& text) {
    Report(onPageErrorReceived, text);
}

void PagoraWebView::ShouldClose() {
    if (!onShouldClose || onShouldClose()) engine::Destroy(this);
}

bool PagoraWebView::Open() {
    if (m_ViewName.empty() && Host::Activity()) {
        m_ViewName = engine::Format("WebView{0}", GetInstanceID());
        SetName(m_ViewName);
        SendFrame("thisInit");
    }
    return !m_ViewName.empty();
}

void PagoraWebView::Call(const std::string& method, std::vector<engine::HostValue> arguments) {
    arguments.insert(arguments.begin(), m_ViewName);
    Host::Class(kHostClass).Invoke(method, arguments);
}

void PagoraWebView::SendFrame(const std::string& method) {
    constexpr auto kPixels = engine::SaturateCast<int, float>;
    const Rect area = m_SentArea = GetArea();
    Call(method, {kPixels(area.x), kPixels(area.y), kPixels(area.width), kPixels(area.height)});
}

Rect PagoraWebView::GetArea() const {
    const engine::Vector2 screen = engine::Screen::GetSize();
    return frame.width > 0 && frame.height > 0 ? frame : Rect{0, 0, screen.x, screen.y};
}

}  // namespace xgame
