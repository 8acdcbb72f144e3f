#include "scene/uiavatar/UiAvatarTypes.h"

#include "engine/script/TypeRegistry.h"
#include "scene/uiavatar/XGUIAvatar.h"

namespace xgame {

void RegisterUiAvatarTypes(engine::TypeRegistry& types) {
    types.Add<XGUI::XGUIAvatar, engine::Component>("XGUI.XGUIAvatar");
    types.Add<XGUI::AvatarPartInfo>("XGUI.XGUIAvatar.AvatarPartInfo");
}

}  // namespace xgame
