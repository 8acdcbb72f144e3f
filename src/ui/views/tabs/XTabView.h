#pragma once

#include "ui/views/XView.h"

namespace xgame::XGUI {

/// A view of a tab's own page; templates carry it by this type.
class XTabView : public XView {
public:
    static void Describe(engine::TypeBuilder<XTabView>&) {}
};

}  // namespace xgame::XGUI
