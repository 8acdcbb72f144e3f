#pragma once

#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Spins a dice fast, then settles it on given angles after a time in real seconds.
class XDice : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XDice>& type);

    /// Settles at once, without a callback.
    void RotateFast(engine::Vector3 endDr);
    /// Settles after `time` real seconds and then calls back. A spin cannot be called off.
    void StartRotate(engine::Vector3 endDr, float time, const engine::Callback<void()>& finishFun);

    /// Whether it drives the dice at all.
    bool isMoveing = true;
    bool isStoping = false;
    engine::Vector3 endDir;
    engine::Vector3 targetDir;
    /// Degrees per second about each axis.
    engine::Vector3 speed{0, 800, 0};
    engine::Ref<engine::SceneNode> obj;

protected:
    void OnStart() override;

private:
    void OnFrame() override;
};

}  // namespace xgame::XGUI
