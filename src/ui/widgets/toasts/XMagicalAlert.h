#pragma once

#include "ui/widgets/toasts/XAlert.h"

namespace engine {
class Sequence;
}

namespace xgame::XGUI {

/// Toasts that pop in: each grows past its size and settles, then rises like any other.
class XMagicalAlert : public XAlert {
public:
    struct XMagicalAlertItem {
        std::string context;
    };

    static void Describe(engine::TypeBuilder<XMagicalAlert>& type);

    /// Only this queue shows on a magical alert; the base class's `ShowAlert` is not read.
    void ShowAlert(const std::string& context);

protected:
    void OnDestroy() override;
    void CheckShow() override;

private:
    /// The pop of the newest toast.
    std::shared_ptr<engine::Sequence> m_Sequence2;
    std::deque<XMagicalAlertItem> m_MsgQueue;
};

}  // namespace xgame::XGUI
