/*
 * Adds the image widgets to a type registry under the names given here, after the view types, each
 * with its base class.
 */
#include "ui/widgets/images/ImageExtraTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/widgets/images/XImageFrameAnimator.h"
#include "ui/widgets/images/XNoDrawingView.h"
#include "ui/widgets/images/XTiledImage.h"
#include "ui/widgets/images/XVerifyImageGroup.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterImageExtraTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    // When BeginModule returns false, none of the types below is added.
    if (!types.BeginModule("ui/widgets/images")) return;
    // The base differs here: XImage for this one, engine::Graphic for the last.
    types.Add<XTiledImage, XImage>("XGUI.XTiledImage");
    types.Add<XImageFrameAnimator, Component>("XImageFrameAnimator");
    types.Add<XVerifyImageGroup, Component>("XGUI.XVerifyImageGroup");
    types.Add<XNoDrawingView, engine::Graphic>("XGUI.XNoDrawingView");
}

}  // namespace xgame
