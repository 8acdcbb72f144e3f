#pragma once

#include "engine/base/Callback.h"
#include "engine/device/input/Touch.h"
#include "engine/world/Component.h"

namespace xgame {

/// Turns the mouse wheel, and two fingers pinching over the interface, into a zoom amount for a
/// script: -1 or 1 a wheel notch, and the change of the fingers' distance times `factor`.
class MultipleFingerScaleTouch : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MultipleFingerScaleTouch>& type);

    float factor = 0.01f;
    engine::Callback<void(float amount)> onPinch;

private:
    void OnFrame() override;
    void OnDestroy() override { onPinch.Clear(); }

    engine::Touch m_OldTouch1;
    engine::Touch m_OldTouch2;
};

}  // namespace xgame
