#pragma once

#include <map>
#include <string>

#include "engine/script/Describable.h"

namespace test {

/// A game whose scenery a script gives, installed as it ships, with the game's story interface.
struct DressingGame {
    static void Describe(engine::TypeBuilder<DressingGame>& type);

    static void Install(const std::map<std::string, std::string>& assets);
    /// The asset cache's count of the raw asset of that name; 0 when it holds none.
    static int RawReferences(const std::string& assetName);
};

}  // namespace test
