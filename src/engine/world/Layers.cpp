/*
 * Holds one shared table of layer names and searches it both ways. Lookups answer bad input with
 * -1 or an empty string, while `SetName` throws.
 */
#include "engine/world/Layers.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

struct LayerNames {
    std::array<std::string, Layers::kCount> all = {"Default", "", "", "", "", "UI"};
};

}  // namespace

void Layers::Describe(TypeBuilder<Layers>& type) {
    type.Function<&Layers::Find>("Find(name)").Function<&Layers::GetName>("GetName(layer)");
}

int Layers::Find(std::string_view name) {
    const auto& names = Immortal<LayerNames>().all;
    const auto* found = std::ranges::find(names, name);
    // Unnamed slots are empty strings, so an empty name would otherwise match one of them. Of
    // duplicate names the lowest layer wins.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

std::string Layers::GetName(int layer) {
    return layer >= 0 && layer < kCount ? Immortal<LayerNames>().all[layer] : "";
}

void Layers::SetName(int layer, std::string name) {
    // Must precede the indexing, which has no bounds check.
    Check(layer);
    Immortal<LayerNames>().all[layer] = std::move(name);
}

void Layers::Check(int layer) {
    if (layer < 0 || layer >= kCount) {
        throw std::out_of_range("there is no layer " + std::to_string(layer));
    }
}

}  // namespace engine
