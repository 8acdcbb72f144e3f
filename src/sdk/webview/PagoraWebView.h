#pragma once

#include <string>
#include <vector>

#include "engine/device/host/HostValue.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/world/Component.h"

namespace xgame {

/// A native web view of the host, above everything that the game draws. Without a host activity
/// there is none, and every page fails to load.
///
/// On first use the node takes a unique name, which is the view's name in each call to the host and
/// the address of the host's messages: "PageFinished" with "status|url", "PageErrorReceived" with
/// "code|text", "MessageReceived" with "scheme://path?query", and "ShouldClose".
class PagoraWebView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<PagoraWebView>& type);

    void SetBackgroundColor(engine::Color color);
    void Load(const std::string& url);
    void Show(float fadeSeconds);
    void Hide(float fadeSeconds);
    void CleanCache();

    /// In pixels from the screen's top left. An empty one stands for the whole screen.
    engine::Rect frame;

    engine::Callback<void(const std::string& path)> onMessageReceived;
    engine::Callback<void(int statusCode, const std::string& url)> onPageFinished;
    engine::Callback<void(int errorCode, const std::string& errorMessage)> onPageErrorReceived;
    /// The user wants to leave. The view is destroyed unless a handler answers false.
    engine::Callback<bool()> onShouldClose;

private:
    void OnFrame() override;
    void OnDestroy() override;

    void MessageReceived(const std::string& text);
    void PageFinished(const std::string& text);
    void PageErrorReceived(const std::string& text);
    void ShouldClose();

    /// Makes the native view if need be. Returns whether there is one.
    bool Open();
    void Call(const std::string& method, std::vector<engine::HostValue> arguments = {});
    void SendFrame(const std::string& method);
    engine::Rect GetArea() const;

    /// Empty while there is no native view.
    std::string m_ViewName;
    engine::Rect m_SentArea;
};

}  // namespace xgame
