#pragma once

#include "engine/world/Component.h"

namespace xgame::XGUI {

/// In store-review mode, shows the review pictures of the images below it.
class XVerifyImageGroup : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XVerifyImageGroup>&) {}

protected:
    void OnWake() override;
};

}  // namespace xgame::XGUI
