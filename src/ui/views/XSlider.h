#pragma once

#include "engine/canvas/controls/Slider.h"

namespace xgame::XGUI {

/// A slider that scripts can also move without its listeners hearing of it.
class XSlider : public engine::Slider {
public:
    static void Describe(engine::TypeBuilder<XSlider>& type);

protected:
    void OnDestroy() override;
};

}  // namespace xgame::XGUI
