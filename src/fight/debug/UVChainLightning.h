#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace engine {
class LineRenderer;
}

namespace xgame::fight {

/// A jagged bolt between two points, by halving the segments and shaking their midpoints until
/// the shake falls below `detail`. Its points run from the end to the start.
class UVChainLightning : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UVChainLightning>& type);

    /// Draws a new bolt from the end point to the start point, both lifted by `yOffset`.
    void UpdateLinePos(float startx, float starty, float startz, float endx, float endy,
                       float endz);
    void Clean();
    /// Adds the points of the bolt from `startPos` toward `destPos`, that point excluded.
    void CollectLinPos(engine::Vector3 startPos, engine::Vector3 destPos, float displace);

    const std::vector<engine::Vector3>& GetPositions() const { return m_LinePosList; }

    /// The smallest shake that is still halved; one of 0 or less draws a straight line.
    float detail = 1;
    float displacement = 2;
    float yOffset = 0;

private:
    void OnWake() override;
    void Collect(engine::Vector3 startPos, engine::Vector3 destPos, float displace, int depth);

    engine::Ref<engine::LineRenderer> m_LineRender;
    std::vector<engine::Vector3> m_LinePosList;
};

}  // namespace xgame::fight
