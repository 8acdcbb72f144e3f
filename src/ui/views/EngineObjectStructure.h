#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/script/Describable.h"

namespace xgame {

/// The named bindings that a view's template holds.
struct EngineObjectStructure {
    struct EngineObject {
        static void Describe(engine::TypeBuilder<EngineObject>& type);

        std::string name;
        /// What was placed when the binding was edited; only `component` is published.
        engine::Ref<engine::Object> target;
        engine::Ref<engine::Object> component;
    };

    static void Describe(engine::TypeBuilder<EngineObjectStructure>& type);

    std::vector<EngineObject> engineObjects;
};

}  // namespace xgame
