/*
 * Adds the text components and their enums to the script type registry under fixed names, each
 * component together with its base type. The view types go in first, and none of the text types is
 * added when the registry answers false to beginning the module.
 */
#include "ui/text/TextTypes.h"

#include "engine/canvas/effects/MeshEffect.h"
#include "engine/script/TypeRegistry.h"
#include "ui/text/GradientEffect.h"
#include "ui/text/LRichText.h"
#include "ui/text/TextSpacing.h"
#include "ui/text/XText.h"
#include "ui/views/ViewTypes.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterTextTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    if (!types.BeginModule("ui/text")) return;
    types.Add<XText, engine::Text>("XGUI.XText");
    types.Add<GradientEffect, engine::MeshEffect>("GradientEffect");
    types.AddEnum<GradientEffect::Direction>("GradientEffect.Direction",
                                             GradientEffect::kDirectionNames);
    types.Add<TextSpacing, engine::MeshEffect>("TextSpacing");
    types.AddEnum<RichType>("XGUI.RichType", kRichTypeNames);
    types.AddEnum<RichAlignType>("XGUI.RichAlignType", kRichAlignTypeNames);
    types.Add<LRichText, Component>("XGUI.LRichText");
}

}  // namespace xgame
