/*
 * Enters the avatar types into the script type registry. The strings are the names scripts see and
 * may differ from the C++ ones: `AvatarPartType` goes in as `XSCreateStoryAvatar.AvatarPartType`.
 * Changing a string breaks the scripts that use it, while a C++ type can be renamed freely.
 */
#include "scene/avatar/AvatarTypes.h"

#include "engine/script/TypeBuilder.h"
#include "engine/script/TypeRegistry.h"
#include "scene/avatar/AnimationClipOverrides.h"
#include "scene/avatar/AvatarColor.h"
#include "scene/avatar/AvatarPartType.h"
#include "scene/avatar/XAvatar.h"
#include "scene/avatar/XAvatarBoneData.h"
#include "scene/avatar/XAvatarPart.h"
#include "scene/avatar/XAvatarSkinned.h"

namespace xgame {

// Scripts can make one without arguments and reach its colours under these names.
void AvatarColor::Describe(engine::TypeBuilder<AvatarColor>& type) {
    type.Constructor<>()
        .StoredField<&AvatarColor::hairColor>("hairColor")
        .StoredField<&AvatarColor::clothesColor>("clothesColor")
        .StoredField<&AvatarColor::baldricColor>("baldricColor")
        .StoredField<&AvatarColor::metalColor>("metalColor");
}

void RegisterAvatarTypes(engine::TypeRegistry& types) {
    types.AddEnum<AvatarPartType>("XSCreateStoryAvatar.AvatarPartType", kAvatarPartTypeNames);
    types.Add<XAvatarBoneData, engine::Asset>("XAvatarBoneData");
    types.Add<XAvatarSkinned, engine::Component>("XAvatarSkinned");
    types.Add<AnimationClipOverrides>("XGame.Scene.AnimationClipOverrides");
    types.Add<XAvatar, engine::Component>("XAvatar");
    types.AddEnum<XAvatar::LoadType>("XAvatar.LoadType", XAvatar::kLoadTypeNames);
    types.AddEnum<XAvatar::BoneEffQuality>("XAvatar.BoneEffQuality", XAvatar::kBoneEffQualityNames);
    types.Add<AvatarColor>("XAvatar.AvatarColor");
    types.Add<XAvatarPart>("XAvatarPart");
}

}  // namespace xgame
