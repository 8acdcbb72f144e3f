/*
 * Keeps at most one web page open over the game, as a clone of a template node that is made on
 * demand and destroyed on close. Loading goes through GetThisPagora, which calls CreateView when
 * m_Pagora is empty; the page's events come back through the four private handlers. A message, a
 * load error, the view's own request and a script all end in CloseWebView, the one place that
 * empties m_Pagora and calls onCloseView.
 */
#include "sdk/webview/ThisWebView.h"

#include "engine/base/Format.h"
#include "engine/device/host/Host.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "net/web/Secrets.h"
#include "sdk/webview/PagoraWebView.h"

namespace xgame {
namespace {

using engine::Format;
using engine::Host;
using engine::LogInfo;

constexpr float kFadeSeconds = 0.4f;
constexpr engine::Color kBackground{53 / 255.0f, 35 / 255.0f, 100 / 255.0f, 1};

void OpenInOtherApp(const std::string& address) {
    const engine::HostValue intent = Host::Class("android.content.Intent");
    const engine::HostValue uri = Host::Class("android.net.Uri").Call("parse", address);
    Host::Activity().Call("startActivity", intent.New(intent.Get("ACTION_VIEW"), uri));
}

}  // namespace

void ThisWebView::Describe(engine::TypeBuilder<ThisWebView>& type) {
    type.StoredField<&ThisWebView::m_WebView>("m_webView")
        .StoredField<&ThisWebView::m_Content>("m_Content")
        .Field<&ThisWebView::onCloseView>("onCloseView")
        .Field<&ThisWebView::onFinishedView>("onFinishedView")
        .Property<&ThisWebView::GetThisPagora>("thisPagora")
        .Method<&ThisWebView::LoadWebView>("LoadWebView(url)")
        .Method<&ThisWebView::CloseWebView>("CloseWebView");
}

PagoraWebView& ThisWebView::GetThisPagora() {
    if (!m_Pagora) CreateView();
    // Runs on each access, so a colour set by a script lasts only until the next use of this
    // property or of LoadWebView.
    m_Pagora->SetBackgroundColor(kBackground);
    return *m_Pagora;
}

// Checks the template before cloning, so this throw leaves no half-made node and m_Pagora still
// empty.
void ThisWebView::CreateView() {
    if (!m_WebView || !m_WebView->GetComponent<PagoraWebView>()) {
        throw std::runtime_error("m_webView must be a node with a PagoraWebView");
    }
    const engine::Ref<engine::SceneNode> node = m_WebView->Clone(m_Content.Get());
    node->GetTransform().SetLocalPosition({0, 0, 0});
    node->GetTransform().SetLocalScale({1, 1, 1});
    node->SetActive(true);
    m_Pagora = node->GetComponent<PagoraWebView>();
    // Each of these four has its RemoveAll in CloseWebView; a new event needs a line in both
    // places.
    m_Pagora->onMessageReceived.Add(this, &ThisWebView::OnMessageReceived);
    m_Pagora->onPageFinished.Add(this, &ThisWebView::OnPageFinished);
    m_Pagora->onPageErrorReceived.Add(this, &ThisWebView::OnPageErrorReceived);
    m_Pagora->onShouldClose.Add(this, &ThisWebView::OnShouldClose);
}

void ThisWebView::LoadWebView(const std::string& url) {
    LogInfo("Pagora开始加载连接：" + HideSecrets(url));
    PagoraWebView& view = GetThisPagora();
    view.Load(url);
    view.Show(kFadeSeconds);
}

void ThisWebView::CloseWebView() {
    // Emptying m_Pagora first makes a nested or second call return below, so onCloseView runs once
    // per view, and a LoadWebView from that handler clones a new one.
    const engine::Ref<PagoraWebView> view = std::exchange(m_Pagora, nullptr);
    if (!view) return;
    LogInfo("Pagora退出关闭网页");
    view->onMessageReceived.RemoveAll(this);
    view->onPageFinished.RemoveAll(this);
    view->onPageErrorReceived.RemoveAll(this);
    view->onShouldClose.RemoveAll(this);
    engine::Destroy(&view->GetNode());
    view->Hide(kFadeSeconds);
    view->CleanCache();
    onCloseView();
}

void ThisWebView::OnMessageReceived(const std::string& path) {
    LogInfo("Pagora接收到网页事件消息 :" + path);
    if (path == "close") CloseWebView();
    if (path == "openweixin") OpenInOtherApp("weixin://");
}

// onFinishedView runs whatever the status code, which is only logged.
void ThisWebView::OnPageFinished(int statusCode, const std::string& url) {
    LogInfo(Format("Pagora网页加载成功:statusCode:{0},url{1}", statusCode, HideSecrets(url)));
    onFinishedView();
}

void ThisWebView::OnPageErrorReceived(int errorCode, const std::string& errorMessage) {
    LogInfo(Format("Pagora网页加载出错 ：errorCode:{0},errorMessage{1}", errorCode,
                   HideSecrets(errorMessage)));
    // Listeners learn of a failed load through onCloseView alone, just as for an ordinary close.
    CloseWebView();
}

bool ThisWebView::OnShouldClose() {
    CloseWebView();
    return true;
}

}  // namespace xgame
