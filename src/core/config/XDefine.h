#pragma once

#include "engine/script/Describable.h"

namespace xgame {

/// The layers on which the interface is shown and hidden, looked up on first use.
class XDefine {
public:
    static void Describe(engine::TypeBuilder<XDefine>& type);

    static int& UILayer();
    /// -1 when the game has no layer "UIHide".
    static int& HideLayer();
};

}  // namespace xgame
