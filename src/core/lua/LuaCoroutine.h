#pragma once

#include "engine/world/Component.h"

namespace xgame {

/// Lets a script wait on anything a routine can, and be called back after it.
class LuaCoroutine : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<LuaCoroutine>& type);

    /// A routine that has not started runs to its end first; `callback` is called once.
    void YieldAndCallback(engine::Wait wait, engine::Callback<void()> callback);

private:
    engine::Routine WaitAndCall(engine::Wait wait, engine::Callback<void()> callback);
};

}  // namespace xgame
