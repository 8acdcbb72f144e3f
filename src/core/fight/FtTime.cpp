/*
 * Gives scripts the stored fight clock and picks the engine clock it follows.
 */
#include "core/fight/FtTime.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace xgame::XGame::Fight::Util {

void FtTime::Describe(engine::TypeBuilder<FtTime>& type) {
    type.Property<&FtTime::s_Time>("time")
        .Property<&FtTime::s_DeltaTime>("deltaTime")
        .Property<&FtTime::s_FrameCount>("frameCount");
}

double FtTime::ClockNow() {
    using engine::Time;
    // A scale of 2 leaves the fight at real speed, while 0.5 slows it. ClockDelta must make the
    // same test.
    return Time::GetScale() > 1 ? Time::UnscaledNow() : Time::Now();
}

float FtTime::ClockDelta() {
    using engine::Time;
    return Time::GetScale() > 1 ? Time::UnscaledDelta() : Time::Delta();
}

}  // namespace xgame::XGame::Fight::Util
