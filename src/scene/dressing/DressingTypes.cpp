/*
 * Makes the dressing types known to the script type registry under the names that scripts and
 * stored content use. Components are added with Component as a second type argument; the plain
 * items that sit in their lists are added without it.
 */
#include "scene/dressing/DressingTypes.h"

#include "engine/script/TypeRegistry.h"
#include "scene/dressing/AnimPlay.h"
#include "scene/dressing/BoundsObject.h"
#include "scene/dressing/Delay.h"
#include "scene/dressing/GameObjRotate.h"
#include "scene/dressing/LineRenersCtrl.h"
#include "scene/dressing/SceneAudioSource.h"
#include "scene/dressing/SceneColorSet.h"
#include "scene/dressing/SceneCut.h"
#include "scene/dressing/SceneEffectLoad.h"
#include "scene/dressing/SceneMaterialSet.h"
#include "scene/dressing/SceneObjActive.h"

namespace xgame {

void RegisterDressingTypes(engine::TypeRegistry& types) {
    using engine::Component;
    // A plain struct held by value in the list of AnimPlay, not a component.
    types.Add<AnimItem>("AnimItem");
    types.Add<AnimPlay, Component>("AnimPlay");
    types.Add<BoundsObject, Component>("BoundsObject");
    types.Add<Delay, Component>("Delay");
    types.Add<GameObjRotate, Component>("GameObjRotate");
    types.Add<LineRenersCtrl, Component>("LineRenersCtrl");
    types.Add<SceneAudioSource, Component>("SceneAudioSource");
    types.Add<SceneColorSet, Component>("SceneColorSet");
    // A nested type is registered under its owner's name and a dot, as is the enum of SceneCut
    // below.
    types.Add<SceneColorSet::ColorItem>("SceneColorSet.ColorItem");
    types.Add<SceneCut, Component>("SceneCut");
    // An enum also needs its table of names, which pairs each text with a value.
    types.AddEnum<SceneCut::CutType>("SceneCut.CutType", SceneCut::kCutTypeNames);
    types.Add<SceneEffectLoad, Component>("SceneEffectLoad");
    types.Add<SceneMaterialSet, Component>("SceneMaterialSet");
    types.Add<SceneObjActive, Component>("SceneObjActive");
}

}  // namespace xgame
