/*
 * Registers the base entity's reset and clean-up calls for scripts, each under its own C++ name.
 */
#include "fight/entity/BaseEntity.h"

#include "engine/script/TypeBuilder.h"

namespace xgame::fight {

void BaseEntity::Describe(engine::TypeBuilder<BaseEntity>& type) {
    type.Method<&BaseEntity::LuaReset>("LuaReset")
        .Method<&BaseEntity::CSClean>("CSClean")
        .Method<&BaseEntity::CleanSafe>("CleanSafe");
}

}  // namespace xgame::fight
