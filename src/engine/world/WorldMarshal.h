#pragma once

#include "engine/script/TypeBuilder.h"
#include "engine/world/Routine.h"

// Included in place of TypeBuilder.h by descriptions that mention `Routine` or `Wait`.
namespace engine {

template <>
struct Marshal<Routine> : Marshal<std::shared_ptr<RoutineState>> {
    static void Push(lua_State* lua, const Routine& routine) {
        Marshal<RoutineState*>::Push(lua, routine.GetState().get());
    }
};

/// A routine, a loader or request, `Engine.Seconds(1)`, `Engine.EndOfFrame()`, or nil for a frame.
template <>
struct Marshal<Wait> {
    using Work = Marshal<std::shared_ptr<Waitable>>;

    static constexpr bool kAcceptsNil = true;
    static std::string Name() { return "Engine.Waitable|Engine.Seconds|Engine.EndOfFrame|nil"; }
    static Fit Match(lua_State* lua, int index) {
        return Is<Seconds>(lua, index) || Is<EndOfFrame>(lua, index) ? Fit::Exact
                                                                     : Work::Match(lua, index);
    }
    static Wait Get(lua_State* lua, int index) {
        if (Is<Seconds>(lua, index)) return Marshal<Seconds>::Get(lua, index);
        if (Is<EndOfFrame>(lua, index)) return EndOfFrame();
        return Work::Get(lua, index);
    }

private:
    template <class T>
    static bool Is(lua_State* lua, int index) {
        return Marshal<T>::Match(lua, index) != Fit::None;
    }
};

}  // namespace engine
