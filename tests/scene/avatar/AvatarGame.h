#pragma once

#include <map>
#include <string>

#include "engine/script/Describable.h"

namespace test {

/// A game with the sample's layers, whose assets a script gives, installed as it ships.
struct AvatarGame {
    static void Describe(engine::TypeBuilder<AvatarGame>& type);

    static void Install(const std::map<std::string, std::string>& assets);
};

}  // namespace test
