#include "core/fight/FtTime.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace xgame::XGame::Fight::Util {

void FtTime::Describe(engine::TypeBuilder<FtTime>& type) {
    type.Property<&FtTime::time>("time")
        .Property<&FtTime::deltaTime>("deltaTime")
        .Property<&FtTime::frameCount>("frameCount");
}

double FtTime::ClockNow() {
    using engine::Time;
    return Time::GetScale() > 1 ? Time::UnscaledNow() : Time::Now();
}

float FtTime::ClockDelta() {
    using engine::Time;
    return Time::GetScale() > 1 ? Time::UnscaledDelta() : Time::Delta();
}

}  // namespace xgame::XGame::Fight::Util
