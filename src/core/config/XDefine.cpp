#include "core/config/XDefine.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/Layers.h"

namespace xgame {

void XDefine::Describe(engine::TypeBuilder<XDefine>& type) {
    type.Field<&UILayer>("s_UILayer").Field<&HideLayer>("s_HideLayer");
}

int& XDefine::UILayer() {
    static int s_UILayer = engine::Layers::Find("UI");
    return s_UILayer;
}

int& XDefine::HideLayer() {
    static int s_HideLayer = engine::Layers::Find("UIHide");
    return s_HideLayer;
}

}  // namespace xgame
