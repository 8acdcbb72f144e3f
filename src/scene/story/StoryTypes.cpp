/*
 * Registers the cut-scene types and their enums with the type registry under fixed string names.
 * Components are added with engine::Component as a second type argument, plain data and interface
 * types without one.
 */
#include "scene/story/StoryTypes.h"

#include "engine/script/TypeRegistry.h"
#include "scene/story/StoryAvatarPartInfo.h"
#include "scene/story/StoryComponent.h"
#include "scene/story/XSCallEntityFunc.h"
#include "scene/story/XSCreatePreset.h"
#include "scene/story/XSFollowTransform.h"
#include "scene/story/XSInterface.h"
#include "scene/story/XSRenderFog.h"
#include "scene/story/XSSceneObjectActive.h"
#include "scene/story/XSScenePlayAnimation.h"
#include "scene/story/XSVideoPlayer.h"

namespace xgame {

void RegisterStoryTypes(engine::TypeRegistry& types) {
    using engine::Component;
    types.Add<XSInterface>("XSInterface");
    types.Add<XSInterface::GameInterface>("XSInterface.GameInterface");
    // The string differs from the C++ name: the struct stands on its own, and XSCreateStoryAvatar
    // only has an alias for it, AvatarPartInfo.
    types.Add<StoryAvatarPartInfo>("XSCreateStoryAvatar.AvatarPartInfo");
    types.Add<StoryComponent, Component>("StoryComponent");
    types.Add<XSCallEntityFunc, Component>("XSCallEntityFunc");
    // The value names come from the table declared beside the enum, so a value added to the enum
    // needs an entry there too.
    types.AddEnum<XSCallEntityFunc::EntiyFun>("XSCallEntityFunc.EntiyFun",
                                              XSCallEntityFunc::kEntiyFunNames);
    types.Add<XSCreatePreset, Component>("XSCreatePreset");
    types.Add<XSFollowTransform, Component>("XSFollowTransform");
    types.Add<XSRenderFog, Component>("XSRenderFog");
    types.Add<XSSceneObjectActive, Component>("XSSceneObjectActive");
    types.AddEnum<XSSceneObjectActive::ActiveType>("XSSceneObjectActive.ActiveType",
                                                   XSSceneObjectActive::kActiveTypeNames);
    types.Add<XSScenePlayAnimation, Component>("XSScenePlayAnimation");
    types.Add<XSVideoPlayer, Component>("XSVideoPlayer");
}

}  // namespace xgame
