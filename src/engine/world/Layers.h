#pragma once

#include <string>
#include <string_view>

#include "engine/script/Describable.h"

namespace engine {

/// The names of the 32 layers. Until the game names more, 0 is "Default" and 5 is "UI".
class Layers {
public:
    static constexpr int kCount = 32;

    static void Describe(TypeBuilder<Layers>& type);

    /// -1 for an unknown name.
    static int Find(std::string_view name);
    /// Empty for a layer that has no name or does not exist.
    static std::string GetName(int layer);
    static void SetName(int layer, std::string name);

    /// Throws unless `layer` is from 0 to 31.
    static void Check(int layer);
};

}  // namespace engine
