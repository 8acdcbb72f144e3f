#pragma once

#include "engine/world/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace xgame {

/// Labels a slider on the same node with its value and its maximum.
class SliderHelper : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SliderHelper>& type);

    engine::Ref<engine::Text> targetText;
    engine::Ref<engine::Text> targetText2;

protected:
    void OnStart() override;

private:
    void Refresh();

    engine::Ref<engine::Slider> m_Slider;
};

}  // namespace xgame
