#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/script/Describable.h"
#include "fight/agents/EntityAgent.h"

namespace engine {
class Transform;
}

namespace xgame::fight {
class BaseMotion;
}

namespace xgame::fight {

/// An entity's hit motions, each made on its transform the first time it is asked for, and
/// stepped in that order. A motion's own step may ask for another or clean the agent.
class FTMotionsAgent : public engine::SharedObject, public EntityAgent {
public:
    using Motion = std::shared_ptr<BaseMotion>;

    static void Describe(engine::TypeBuilder<FTMotionsAgent>& type);

    explicit FTMotionsAgent(engine::Transform* transform);

    /// 1 beat back, 2 beat fly, 3 bury and decay, 4 hit fly, 5 rotate and float, 6 drop, 7 pick
    /// up; null for any other kind.
    Motion GetScript(int assetType);
    /// Kept as scripts call it: time first, unlike every other step.
    void Update(float time, float deltaTime);
    void Reset();
    void Clean();

    void Step(const FrameTime& frame) override { Update(frame.time, frame.deltaTime); }
    void OnEntityReset() override { Reset(); }
    void OnEntityRelease() override { Clean(); }
    /// Scripts read the emptied agent again after a dispose.
    bool OutlivesRelease() const override { return true; }

    engine::Ref<engine::Transform> mtransform;

private:
    std::vector<std::pair<int, Motion>> m_Scripts;
};

}  // namespace xgame::fight
