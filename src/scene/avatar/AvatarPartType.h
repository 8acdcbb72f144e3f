#pragma once

#include <cstdint>

#include "engine/script/Describable.h"

namespace xgame {

/// The part types of avatars, shared by the scene avatar, the story avatar and the UI avatars.
/// Avatars key their parts by the plain number, so scripts may use others.
enum class AvatarPartType : std::int32_t {
    None = -1,
    Mount = 0,
    Body = 1,
    Head = 2,
    RWeapon = 3,
    LWeapon = 4,
    Wings = 5,
    HeadBar = 6,
    Chest = 7,
    BackAdorn = 8,
    Cloak = 9,
};

inline constexpr engine::Enumerator<AvatarPartType> kAvatarPartTypeNames[] = {
    {"None", AvatarPartType::None},       {"Mount", AvatarPartType::Mount},
    {"Body", AvatarPartType::Body},       {"Head", AvatarPartType::Head},
    {"RWeapon", AvatarPartType::RWeapon}, {"LWeapon", AvatarPartType::LWeapon},
    {"Wings", AvatarPartType::Wings},     {"HeadBar", AvatarPartType::HeadBar},
    {"Chest", AvatarPartType::Chest},     {"BackAdorn", AvatarPartType::BackAdorn},
    {"Cloak", AvatarPartType::Cloak}};

constexpr int ToInt(AvatarPartType type) {
    return static_cast<int>(type);
}

}  // namespace xgame
