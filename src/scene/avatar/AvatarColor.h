#pragma once

#include <string>

#include "engine/script/Describable.h"

namespace xgame {

class XMaterialComponent;

/// The dye colours of an avatar, as hexadecimal texts without "#"; empty leaves a slot undyed. The
/// hair colour may instead name a hair material.
struct AvatarColor {
    static void Describe(engine::TypeBuilder<AvatarColor>& type);

    std::string hairColor;
    std::string clothesColor;
    std::string baldricColor;
    std::string metalColor;

    /// Dyes one part as every avatar does: the body and the weapons take the clothes, baldric and
    /// metal colours, the head its hair and those three as hair sub-slots; other types none.
    void Dye(XMaterialComponent& component, int partType) const;
};

}  // namespace xgame
