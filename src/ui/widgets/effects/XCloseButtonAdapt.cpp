/*
 * Sets the inverse of the interface's scale once, at start: 0.8 gives 1.25.
 */
#include "ui/widgets/effects/XCloseButtonAdapt.h"

#include "core/helpers/UIAdpat.h"
#include "engine/world/Transform.h"

void XCloseButtonAdapt::OnStart() {
    const float scale = xgame::UIAdpat::GetAdpTargetScale();
    if (scale > 0) GetTransform().SetLocalScale(engine::Vector3(1, 1, 1) / scale);
}
