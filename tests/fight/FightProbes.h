#pragma once

#include "core/fight/ActionX.h"
#include "engine/script/Describable.h"
#include "fight/frame/MPObject.h"

namespace test {

/// The fight's frame lists and delayed calls, which the game reaches only from C++, for scripts.
class FightLists {
public:
    using FrameCall = xgame::XGame::ActionX<float, float>;

    static void Describe(engine::TypeBuilder<FightLists>& type);

    static int AddEvent(FrameCall call, bool safe, bool isLate);
    static int NextFrameCall(FrameCall call);
    static void Remove(int id, bool isLate);
    static void Remove2(const FrameCall& call);
    static int Count(bool isLate);
    static int DelayCall(xgame::XGame::ActionX<> call, float interval, int loopNum);
    static void Delete(int id);
    static int DelayCount();
};

/// An object of the fight that counts its frames and, when told, moves along x.
class Mover : public xgame::fight::MPObject {
public:
    static void Describe(engine::TypeBuilder<Mover>& type);

    explicit Mover(engine::Transform* transform);
    ~Mover() override;

    void Update(float deltaTime, float time) override;

    static inline int s_Alive = 0;
    int frames = 0;
    float speed = 0;
    xgame::XGame::ActionX<> onUpdate;
};

}  // namespace test
