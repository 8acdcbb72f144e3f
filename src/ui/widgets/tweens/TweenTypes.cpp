/*
 * Registers the tween components, their enums and the GlideXExtension helpers with the type
 * registry. The view types go in first, on every call, and the module's own types follow only if
 * BeginModule lets them.
 */
#include "ui/widgets/tweens/TweenTypes.h"

#include "engine/script/TypeRegistry.h"
#include "ui/views/ViewTypes.h"
#include "ui/widgets/tweens/AnimLoop.h"
#include "ui/widgets/tweens/AnimationActiveStart.h"
#include "ui/widgets/tweens/GlideXExtension.h"
#include "ui/widgets/tweens/SkillTopButtonHelper.h"
#include "ui/widgets/tweens/UIBezierMove.h"
#include "ui/widgets/tweens/XAlphaBreath.h"
#include "ui/widgets/tweens/XAlphaFade.h"
#include "ui/widgets/tweens/XAutoTween.h"
#include "ui/widgets/tweens/XAvatarAutoRote.h"
#include "ui/widgets/tweens/XDice.h"
#include "ui/widgets/tweens/XEffectTween.h"
#include "ui/widgets/tweens/XFlyTween.h"
#include "ui/widgets/tweens/XScaleTween.h"
#include "ui/widgets/tweens/XSimpleMove.h"
#include "ui/widgets/tweens/XSizeDataTween.h"

namespace xgame {

using namespace XGUI;
using engine::Component;

void RegisterTweenTypes(engine::TypeRegistry& types) {
    RegisterViewTypes(types);
    // A false result skips the whole list, so a new type belongs below this line.
    if (!types.BeginModule("ui/widgets/tweens")) return;
    // The string is the registered name and is not derived from the C++ namespace: some names
    // carry the XGUI prefix and others, such as AnimLoop, do not. Each enum follows its owner and
    // extends the owner's name, as in XGUI.XEffectTween.EffectType.
    types.Add<XEffectTween, Component>("XGUI.XEffectTween");
    types.AddEnum<XEffectTween::EffectType>("XGUI.XEffectTween.EffectType",
                                            XEffectTween::kEffectTypeNames);
    types.AddEnum<XEffectTween::EaseType>("XGUI.XEffectTween.EaseType",
                                          XEffectTween::kEaseTypeNames);
    types.Add<XScaleTween, Component>("XGUI.XScaleTween");
    types.Add<XSimpleMove, Component>("XGUI.XSimpleMove");
    types.AddEnum<XSimpleMove::EaseType>("XGUI.XSimpleMove.EaseType", XSimpleMove::kEaseTypeNames);
    types.Add<XSizeDataTween, Component>("XGUI.XSizeDataTween");
    types.Add<XAlphaFade, Component>("XGUI.XAlphaFade");
    types.Add<XAlphaBreath, Component>("XAlphaBreath");
    types.Add<AnimLoop, Component>("AnimLoop");
    types.AddEnum<AnimLoop::AnimLoopType>("AnimLoop.AnimLoopType", AnimLoop::kAnimLoopTypeNames);
    types.Add<AnimationActiveStart, Component>("AnimationActiveStart");
    types.Add<XAvatarAutoRote, Component>("XGUI.XAvatarAutoRote");
    // Added without Component as its base, since it is a set of static functions and does not sit
    // on a node.
    types.Add<GlideXExtension>("GlideXExtension");
    types.Add<XFlyTween, Component>("XGUI.XFlyTween");
    types.Add<XAutoTween, Component>("XGUI.XAutoTween");
    types.Add<UIBezierMove, Component>("UIBezierMove");
    types.Add<SkillTopButtonHelper, Component>("SkillTopButtonHelper");
    types.Add<XDice, Component>("XGUI.XDice");
}

}  // namespace xgame
