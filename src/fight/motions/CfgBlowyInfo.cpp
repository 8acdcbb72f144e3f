#include "fight/motions/CfgBlowyInfo.h"

#include "engine/script/TypeBuilder.h"

namespace xgame::XGame::Fight {

void CfgBlowyInfo::Describe(engine::TypeBuilder<CfgBlowyInfo>& type) {
    type.Constructor()
        .Field<&CfgBlowyInfo::id>("id")
        .Field<&CfgBlowyInfo::fllowAttack>("fllowAttack")
        .Field<&CfgBlowyInfo::hitPlayer>("hitPlayer")
        .Field<&CfgBlowyInfo::floatTime>("floatTime")
        .Field<&CfgBlowyInfo::upSpeed>("upSpeed")
        .Field<&CfgBlowyInfo::angle>("angle")
        .Field<&CfgBlowyInfo::downSpeed>("downSpeed")
        .Field<&CfgBlowyInfo::gravity>("gravity")
        .Field<&CfgBlowyInfo::canRecover>("canRecover");
}

void CEAttAniType::Describe(engine::TypeBuilder<CEAttAniType>& type) {
    type.Property<&CEAttAniType::attack>("attack")
        .Property<&CEAttAniType::skill>("skill")
        .Property<&CEAttAniType::warning>("warning")
        .Property<&CEAttAniType::Passive>("Passive")
        .Property<&CEAttAniType::assault>("assault")
        .Property<&CEAttAniType::jump>("jump")
        .Property<&CEAttAniType::flicker>("flicker")
        .Property<&CEAttAniType::around>("around")
        .Property<&CEAttAniType::roll>("roll")
        .Property<&CEAttAniType::move>("move");
}

}  // namespace xgame::XGame::Fight
