#pragma once

#include "engine/world/Component.h"

namespace xgame::XGUI {

/// A marker that sits on a circle at the end of a radial fill, turned along it.
class XCircleEffect : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XCircleEffect>& type);

    /// Fill 0 is the top of the circle; `center` is not used.
    void OnFillAmountChange(engine::Transform* center, float fillAmount, float r);

    float w = 0;
    float x = 0;
    float y = 0;
    bool isClockwise = false;
};

}  // namespace xgame::XGUI
