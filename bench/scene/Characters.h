#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Bundle;
}

namespace bench {

/// The sample's hero cut into avatar parts, as the art pipeline makes them, in one bundle with
/// the `extra` files.
engine::Ref<engine::Bundle> OpenCharacters(std::map<std::string, std::string> extra = {});

}  // namespace bench
