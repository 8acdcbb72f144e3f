#pragma once

#include <functional>

#include "engine/script/TypeBuilder.h"
#include "engine/world/Component.h"

namespace test {

/// Draws what a test gives it in each GUI step.
class GuiProbe : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GuiProbe>&) {}

    std::function<void()> draw;

private:
    void OnGui() override {
        if (draw) draw();
    }
};

}  // namespace test
