/*
 * Wraps a wait and a callback in a routine that the component starts.
 */
#include "core/lua/LuaCoroutine.h"

#include "engine/world/WorldMarshal.h"

namespace xgame {

void LuaCoroutine::Describe(engine::TypeBuilder<LuaCoroutine>& type) {
    type.Method<&LuaCoroutine::YieldAndCallback>("YieldAndCallback(wait, callback)");
}

void LuaCoroutine::YieldAndCallback(engine::Wait wait, engine::Callback<void()> callback) {
    StartRoutine(WaitAndCall(std::move(wait), std::move(callback)));
}

// Both parameters are taken by value because they must live in the routine's frame across the
// wait.
engine::Routine LuaCoroutine::WaitAndCall(engine::Wait wait, engine::Callback<void()> callback) {
    co_await std::move(wait);
    callback();
}

}  // namespace xgame
