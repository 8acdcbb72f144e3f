/*
 * Registers with the script type builder the knock-up settings and the attack animation names,
 * tying the string names used there to the C++ members. The two registrations are independent and
 * share no state.
 */
#include "fight/motions/CfgBlowyInfo.h"

#include "engine/script/TypeBuilder.h"

namespace xgame::fight {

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

// No constructor is registered, because the class holds nothing but static constants. Each
// property has the same spelling as the string it yields, capitals included: "Passive" is upper
// case in both, the others are lower case.
void CEAttAniType::Describe(engine::TypeBuilder<CEAttAniType>& type) {
    type.Property<&CEAttAniType::kAttack>("attack")
        .Property<&CEAttAniType::kSkill>("skill")
        .Property<&CEAttAniType::kWarning>("warning")
        .Property<&CEAttAniType::kPassive>("Passive")
        .Property<&CEAttAniType::kAssault>("assault")
        .Property<&CEAttAniType::kJump>("jump")
        .Property<&CEAttAniType::kFlicker>("flicker")
        .Property<&CEAttAniType::kAround>("around")
        .Property<&CEAttAniType::kRoll>("roll")
        .Property<&CEAttAniType::kMove>("move");
}

}  // namespace xgame::fight
