#pragma once

#include "engine/base/Immortal.h"
#include "engine/base/Ref.h"

namespace engine {

/// The asset that `make` gives, made on first use and again should a script destroy it. Each lambda
/// has its own.
template <class Make>
auto Kept(Make make) {
    struct Slot {
        decltype(make()) asset;
    };
    auto& asset = Immortal<Slot>().asset;
    if (!asset) asset = make();
    return asset;
}

}  // namespace engine
