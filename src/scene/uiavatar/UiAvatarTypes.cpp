/*
 * Adds the UI avatar types to the script registry under their script names, naming a base type for
 * the two components and the view, and none for the plain part description.
 */
#include "scene/uiavatar/UiAvatarTypes.h"

#include "engine/script/TypeRegistry.h"
#include "scene/uiavatar/XGUIAvatar.h"
#include "scene/uiavatar/XGUINodeAvatar.h"
#include "scene/uiavatar/XKestrinBackGround.h"

namespace xgame {

void RegisterUiAvatarTypes(engine::TypeRegistry& types) {
    types.Add<XGUI::XGUIAvatar, engine::Component>("XGUI.XGUIAvatar");
    types.Add<XGUI::AvatarPartInfo>("XGUI.XGUIAvatar.AvatarPartInfo");
    types.Add<XGUI::XGUINodeAvatar, XGUI::XView>("XGUI.XGUINodeAvatar");
    types.Add<XGUI::XKestrinBackGround, engine::Component>("XGUI.XKestrinBackGround");
}

}  // namespace xgame
