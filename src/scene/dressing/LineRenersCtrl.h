#pragma once

#include <vector>

#include "engine/world/Component.h"

namespace engine {
class LineRenderer;
}

namespace xgame {

/// Moves a point of every line renderer at and below its node at once.
class LineRenersCtrl : public engine::Component {
public:
    using Lines = std::vector<engine::Ref<engine::LineRenderer>>;

    static void Describe(engine::TypeBuilder<LineRenersCtrl>& type);

    void SetPosition(int index, float x, float y, float z);
    bool GetUseWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool useWorldSpace);
    /// Looked up on first use, inactive ones included, and kept.
    const Lines& GetLineRenders();
    /// Forgets the line renderers, so that the next use looks them up again.
    void OnDestroy() override;

private:
    Lines m_LineRenders;
    bool m_UseWorldSpace = false;
};

}  // namespace xgame
