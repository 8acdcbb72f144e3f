#pragma once

#include "engine/math/Color.h"
#include "ui/widgets/toasts/XAlert.h"

namespace engine {
class Sequence;
}

namespace xgame::XGUI {

/// Toasts in two-colour text that bounce in and leave on a fixed beat, whatever `DelayTime` says.
class XSideAlert : public XAlert {
public:
    struct XSideAlertItem {
        std::string context;
        engine::Color topColor;
        engine::Color bottomColor;
    };

    static void Describe(engine::TypeBuilder<XSideAlert>& type);

    /// The outline and shadow colours are taken and not applied: the toast keeps its text's own.
    void ShowAlert(const std::string& context, engine::Color topColor, engine::Color bottomColor,
                   engine::Color outLineColor, engine::Color shadowColor);

protected:
    void OnDestroy() override;
    void CheckShow() override;
    void Recycle(const RendererPtr& item) override;

private:
    void PlayFade(engine::CanvasGroup& group);
    void PlayBounce(const RendererPtr& item);

    std::shared_ptr<engine::Sequence> m_Sequence;
    std::shared_ptr<engine::Sequence> m_Sequence2;
    std::deque<XSideAlertItem> m_MsgQueue;
};

}  // namespace xgame::XGUI
