#pragma once

#include "core/fight/ActionX.h"
#include "engine/base/Ref.h"
#include "engine/world/Component.h"

namespace xgame {
class MMOCamera;
}

namespace xgame::fight {

/// The fight's frame driver: each frame it copies the fight clock into `FtTime`, runs the frame
/// lists and the delayed calls, and calls the scripts' "Fight_Update", "Fight_LateUpdate" and
/// "Fight_FixedUpdate". After "Fight_LateUpdate" it steps the follow camera, so that the camera
/// moves after the scripts have placed the frame's entities.
///
/// The fight clock is the engine's time, or its unscaled time while the time scale is above 1.
/// `LockTick` stops the frame and late steps, not the fixed one.
class FightProgram : public engine::Component {
public:
    using LuaUpFun = engine::Callback<void(float deltaTime, float unscaledDeltaTime)>;
    using LuaFixUpFun = engine::Callback<void(float fixedDeltaTime)>;
    using LuaLateUpFun = engine::Callback<void()>;

    /// What the driver steps of the parts of the fight that join it later; each is empty until
    /// its part sets it, and is then called with the engine's or the fight's values as noted.
    struct Hooks {
        /// The floating fight texts, after the delayed calls: the fight's (deltaTime, time).
        XGame::ActionX<float, float> updateTexts;
        /// The head bars, last in the late step: the engine's (deltaTime, time).
        XGame::ActionX<float, float> updateHeadBars;
        /// Lets the bounds agents test their visibility again in the next frame.
        XGame::ActionX<> retestBounds;
    };
    static Hooks& GetHooks();

    static void Describe(engine::TypeBuilder<FightProgram>& type);

    /// Takes "Fight_Update", "Fight_FixedUpdate" and "Fight_LateUpdate" from the Lua environment's
    /// globals; a missing one is not called.
    void AwakeUpdate();
    /// Takes over the camera's step; either may be destroyed first.
    void AwakeMMCamera(MMOCamera* camera);

    /// Stops the frame and late steps, and freezes `FtTime`.
    bool lockTick = false;
    /// Lets `FightDebug.pritnLog` write its file.
    bool writeOutBroascat = false;
    bool log = false;
    bool buffLog = false;
    bool slog = false;
    bool closeEffect = false;
    bool closeAutoFight = false;
    bool closeRecommend = false;
    bool roleHurtArea = false;
    bool bossHurtArea = false;
    /// Lets flying effects draw their paths in the editor.
    bool showEffectLine = false;
    bool showPathCorner = false;
    /// Every how many frames the bounds agents test their visibility again; twice as seldom at a
    /// low frame rate, and never for 0.
    int bundframeCount = 1;
    /// The last frame rate measured.
    float frame = 0;

    LuaUpFun luaUpdate;
    LuaFixUpFun luaFixedUpdate;
    LuaLateUpFun luaLateUpdate;

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnFixedStep() override;
    void OnDestroy() override;

    engine::Ref<MMOCamera> m_Camera;
};

}  // namespace xgame::fight
