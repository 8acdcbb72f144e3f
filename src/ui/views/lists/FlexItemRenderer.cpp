/*
 * Moves an item of a variable-size list to its row, and exposes that and its size fitter to
 * scripts.
 */
#include "ui/views/lists/FlexItemRenderer.h"

#include "engine/canvas/layout/ContentSizeFitter.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace xgame::XGUI {

void FlexItemRenderer::Describe(engine::TypeBuilder<FlexItemRenderer>& type) {
    type.Constructor<>()
        .Field<&FlexItemRenderer::contentSizeFitter>("contentSizeFitter")
        .Method<&FlexItemRenderer::SetPos>("SetPos(offset, index)");
}

void FlexItemRenderer::SetPos(engine::Vector2 position, int index) {
    m_Index = index;
    // Kept even without a transform, so the intended place can still be read.
    offset = position;
    if (m_Transform) m_Transform->SetLocalPosition({position.x, position.y, 0});
}

}  // namespace xgame::XGUI
