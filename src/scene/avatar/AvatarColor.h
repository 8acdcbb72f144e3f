#pragma once

#include <string>

#include "engine/script/Describable.h"

namespace xgame {

/// The dye colours of an avatar, as hexadecimal texts without "#"; empty leaves a slot undyed. The
/// hair colour may instead name a hair material.
struct AvatarColor {
    static void Describe(engine::TypeBuilder<AvatarColor>& type);

    std::string hairColor;
    std::string clothesColor;
    std::string baldricColor;
    std::string metalColor;
};

}  // namespace xgame
