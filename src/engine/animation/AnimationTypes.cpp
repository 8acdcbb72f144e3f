/*
 * Makes the animation enums, assets and components known to the type registry under their script
 * names, and ties three file extensions to their importers. The content types are registered
 * first, and the module guard then decides whether the rest runs.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/import/AnimationImporters.h"
#include "engine/content/ContentTypes.h"
#include "engine/script/TypeRegistry.h"

namespace engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    RegisterContentTypes(types);
    // Everything below is skipped when the registry declines to begin the module; the content
    // types above are asked for on every call.
    if (!types.BeginModule("animation")) return;
    types.AddEnum<WrapMode>("Engine.WrapMode", {{"Default", WrapMode::Default},
                                                {"Once", WrapMode::Once},
                                                {"Loop", WrapMode::Loop},
                                                {"PingPong", WrapMode::PingPong},
                                                {"ClampForever", WrapMode::ClampForever}});
    types.AddEnum<AnimatorCullingMode>(
        "Engine.AnimatorCullingMode",
        {{"AlwaysAnimate", AnimatorCullingMode::AlwaysAnimate},
         {"CullUpdateTransforms", AnimatorCullingMode::CullUpdateTransforms},
         {"CullCompletely", AnimatorCullingMode::CullCompletely}});
    // Controllers follow the order of their bases: RuntimeAnimatorController is added before the
    // two types that name it as their base.
    types.Add<AnimationClip, Asset>("Engine.AnimationClip");
    types.Add<RuntimeAnimatorController, Asset>("Engine.RuntimeAnimatorController");
    types.Add<StateMachineBehaviour, Asset>("Engine.StateMachineBehaviour");
    types.Add<AnimatorController, RuntimeAnimatorController>("Engine.AnimatorController");
    types.Add<AnimationClipPair>("Engine.AnimationClipPair");
    types.Add<AnimatorOverrideController, RuntimeAnimatorController>(
        "Engine.AnimatorOverrideController");
    types.Add<Animator, Component>("Engine.Animator");
    types.Add<AnimationState>("Engine.AnimationState");
    types.Add<Animation, Component>("Engine.Animation");

    // Inside the guard as well, so the importers are registered only along with the types.
    RegisterImporter<ClipImporter>(".anim");
    RegisterImporter<ControllerImporter>(".controller");
    RegisterImporter<OverrideControllerImporter>(".overrideController");
}

}  // namespace engine
