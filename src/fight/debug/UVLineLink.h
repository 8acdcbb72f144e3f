#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace engine {
class LineRenderer;
}

namespace xgame::fight {

/// A line through points that scripts add one by one, lifted by `yOffset`.
class UVLineLink : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UVLineLink>& type);

    void AddPos(float x, float y, float z);
    /// Hands the points added so far to the renderer.
    void UpdateLinePos();
    void Clean();

    float yOffset = 0;

private:
    void OnWake() override;

    engine::Ref<engine::LineRenderer> m_LineRender;
    std::vector<engine::Vector3> m_LinePosList;
};

}  // namespace xgame::fight
