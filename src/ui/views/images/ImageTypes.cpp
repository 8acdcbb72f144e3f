/*
 * Adds the image types to the script registry under their script names, each component with its
 * base type. The general view types are registered first.
 */
#include "ui/views/images/ImageTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/views/images/XImageFile.h"
#include "ui/views/images/XImageGroup.h"
#include "ui/views/images/XImageGroupStructure.h"
#include "ui/views/images/XImageNode.h"
#include "ui/views/images/XImagePolygon.h"
#include "ui/views/images/XImageSequence.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterImageTypes(engine::TypeRegistry& types) {
    // XImage, the base of two types below, is not added by this module, so the view types have to
    // come before it.
    RegisterViewTypes(types);
    // A false result skips the whole list below, though the view types have been handled by then.
    if (!types.BeginModule("ui/views/images")) return;
    types.Add<XImagePolygon, XImage>("XGUI.XImagePolygon");
    types.Add<XImageSequence, XImage>("XGUI.XImageSequence");
    types.Add<XImageFile, engine::Image>("XGUI.XImageFile");
    types.Add<XImageGroupStructure>("XImageGroupStructure");
    types.Add<XImageGroupStructure::EngineObject>("XImageGroupStructure.EngineObject");
    types.Add<XImageGroup, Component>("XGUI.XImageGroup");
    types.Add<XImageNode, Component>("XGUI.XImageNode");
}

}  // namespace xgame
