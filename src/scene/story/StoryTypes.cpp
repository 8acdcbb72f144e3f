#include "scene/story/StoryTypes.h"

#include "engine/script/TypeRegistry.h"
#include "scene/story/MotifyColor.h"
#include "scene/story/StoryAvatarPartInfo.h"
#include "scene/story/StoryComponent.h"
#include "scene/story/XSCallEntityFunc.h"
#include "scene/story/XSCreatePreset.h"
#include "scene/story/XSCreateStoryAvatar.h"
#include "scene/story/XSFollowTransform.h"
#include "scene/story/XSInterface.h"
#include "scene/story/XSRenderFog.h"
#include "scene/story/XSSceneObjectActive.h"
#include "scene/story/XSScenePlayAnimation.h"
#include "scene/story/XSVideoPlayer.h"
#include "scene/story/XStoryAvatar.h"
#include "scene/story/XStoryAvatarPart.h"

namespace xgame {

void RegisterStoryTypes(engine::TypeRegistry& types) {
    using engine::Component;
    types.Add<XSInterface>("XSInterface");
    types.Add<XSInterface::GameInterface>("XSInterface.GameInterface");
    types.Add<StoryAvatarPartInfo>("XSCreateStoryAvatar.AvatarPartInfo");
    types.Add<StoryComponent, Component>("StoryComponent");
    types.Add<XSCallEntityFunc, Component>("XSCallEntityFunc");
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
    types.Add<XSCreateStoryAvatar, Component>("XSCreateStoryAvatar");
    types.Add<XStoryAvatar, Component>("XStoryAvatar");
    types.Add<XStoryAvatarPart, Component>("XStoryAvatarPart");
    types.Add<MotifyColor, Component>("MotifyColor");
}

}  // namespace xgame
