#pragma once

#include "engine/script/Describable.h"

namespace test {

/// Connections for tests that feed a reader by hand.
struct Connections {
    static void Describe(engine::TypeBuilder<Connections>& type);
};

}  // namespace test
