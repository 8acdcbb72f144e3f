#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Counts a series of quick clicks and reports the count once, a moment after its first click.
class XDoubleClick : public engine::Component, public engine::PointerClickHandler {
public:
    /// How long after a series' first click its count is reported.
    static constexpr float kSeriesSeconds = 0.25f;

    static void Describe(engine::TypeBuilder<XDoubleClick>& type);

    void OnPointerClick(engine::PointerEvent& event) override;

    engine::Callback<void(int count)> onClickCount;

protected:
    void OnDestroy() override { onClickCount.Clear(); }

private:
    void OnClicks() { onClickCount(m_ClickCount); }

    int m_ClickCount = 0;
};

}  // namespace xgame::XGUI
