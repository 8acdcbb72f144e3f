/*
 * Registers the effect components, their enums and the script helpers with the type registry,
 * after the view types. Each entry pairs a C++ type with the name it is registered under, and the
 * second template argument names its base. The names are plain strings, so renaming a class leaves
 * them unchanged.
 */
#include "ui/widgets/effects/EffectTypes.h"

#include "engine/canvas/effects/MeshEffect.h"
#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/widgets/effects/VarnExtension.h"
#include "ui/widgets/effects/XCloseButtonAdapt.h"
#include "ui/widgets/effects/XDissovle.h"
#include "ui/widgets/effects/XFlowLight.h"
#include "ui/widgets/effects/XMask.h"
#include "ui/widgets/effects/XMirrorImage.h"
#include "ui/widgets/effects/XPageTurn.h"
#include "ui/widgets/effects/XPointMagic.h"
#include "ui/widgets/effects/XScreenTouchEffect.h"
#include "ui/widgets/effects/XSimpleTween.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterEffectTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    // When the module does not begin, nothing below is added, though the view types have been
    // asked for already.
    if (!types.BeginModule("ui/widgets/effects")) return;
    // Has no base to name, being a class of static functions.
    types.Add<VarnExtension>("VarnExtension");
    types.Add<XCloseButtonAdapt, Component>("XCloseButtonAdapt");
    types.Add<XMask, engine::MeshEffect>("XMask");
    types.Add<XMirrorImage, engine::MeshEffect>("XMirrorImage");
    // An enum nested in a class is registered under its owner's name, a dot and its own.
    types.AddEnum<XMirrorImage::MirrorDirection>("XMirrorImage.MirrorDirection",
                                                 XMirrorImage::kMirrorDirectionNames);
    types.Add<XDissovle, engine::MeshEffect>("XGUI.XDissovle");
    types.Add<XFlowLight, Component>("XGUI.XFlowLight");
    types.Add<XSimpleTween, Component>("XGUI.XSimpleTween");
    types.AddEnum<XSimpleTween::TweenType>("XGUI.XSimpleTween.TweenType",
                                           XSimpleTween::kTweenTypeNames);
    types.Add<XPageTurn, Component>("XGUI.XPageTurn");
    types.Add<XPointMagic, Component>("XGUI.XPointMagic");
    types.Add<XScreenTouchEffect, Component>("XGUI.XScreenTouchEffect");
}

}  // namespace xgame
