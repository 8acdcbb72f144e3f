#pragma once

#include <string>

#include "engine/world/Component.h"

namespace xgame {

class PagoraWebView;

/// Shows a web page over the game until the page, the user, a script or a failure closes it.
class ThisWebView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ThisWebView>& type);

    /// The open view, cloned from the template when there is none.
    PagoraWebView& GetThisPagora();
    void LoadWebView(const std::string& url);
    void CloseWebView();

    /// The view has gone by then, so a handler may load another page.
    engine::Callback<void()> onCloseView;
    engine::Callback<void()> onFinishedView;

private:
    void CreateView();

    void OnMessageReceived(const std::string& path);
    void OnPageFinished(int statusCode, const std::string& url);
    void OnPageErrorReceived(int errorCode, const std::string& errorMessage);
    bool OnShouldClose();

    engine::Ref<engine::SceneNode> m_WebView;
    engine::Ref<engine::Transform> m_Content;
    engine::Ref<PagoraWebView> m_Pagora;
};

}  // namespace xgame
