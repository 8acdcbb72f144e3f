#pragma once

#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Grows or shrinks its rectangle's size from one value to another.
class XSizeDataTween : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XSizeDataTween>& type);

    void Play();
    void ResetEx();
    void Stop();

    engine::Ease ease = engine::Ease::InOutBack;
    engine::Vector2 startValue{0, 416};
    engine::Vector2 endValue{740, 416};
    float duration = 1;
    bool playAutomatically = true;
    float delay = 0;

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace xgame::XGUI
