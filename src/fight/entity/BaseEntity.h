#pragma once

#include "fight/frame/MPObject.h"

namespace xgame::fight {

/// A plain layer between the fight's stepped objects and the game's entities.
class BaseEntity : public MPObject {
public:
    static void Describe(engine::TypeBuilder<BaseEntity>& type);

    void Update(float /*deltaTime*/, float /*time*/) override {}
    virtual void LuaReset() {}
    /// The final release.
    virtual void CSClean() {}
    void CleanSafe() {}
};

}  // namespace xgame::fight
