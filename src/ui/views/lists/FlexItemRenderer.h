#pragma once

#include "ui/views/lists/ListItemRenderer.h"

namespace engine {
class ContentSizeFitter;
}

namespace xgame::XGUI {

/// An item of a list whose items differ in size; the one that measures rows has index -1.
class FlexItemRenderer : public ListItemRenderer {
public:
    static void Describe(engine::TypeBuilder<FlexItemRenderer>& type);

    /// Places the item's local position at `position`, for the row `index`.
    void SetPos(engine::Vector2 position, int index);

    /// The fitter that decides how the measuring item is measured; found on first use.
    engine::Ref<engine::ContentSizeFitter> contentSizeFitter;
};

/// An item of a list that takes each row's template from a format.
class IrregularItemRenderer : public FlexItemRenderer {
public:
    static void Describe(engine::TypeBuilder<IrregularItemRenderer>&) {}
};

}  // namespace xgame::XGUI
