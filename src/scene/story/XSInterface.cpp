#include "scene/story/XSInterface.h"

#include "engine/render/components/Renderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/animation/AnimatorController.h"
#include "engine/world/SceneNode.h"

namespace xgame {

void StoryAvatarPartInfo::Describe(engine::TypeBuilder<StoryAvatarPartInfo>& type) {
    using I = StoryAvatarPartInfo;
    type.Constructor<>()
        .StoredField<&I::ptype>("ptype")
        .StoredField<&I::attType>("attType")
        .StoredField<&I::attBoneName>("attBoneName")
        .StoredField<&I::sklPreset>("sklPreset")
        .StoredField<&I::meshPreset>("meshPreset")
        .StoredField<&I::boneEffect>("boneEffect")
        .StoredField<&I::controller>("controller")
        .StoredField<&I::isCopyMain>("isCopyMain");
}

void XSInterface::GameInterface::Describe(engine::TypeBuilder<GameInterface>& type) {
    using G = GameInterface;
    type.Method<&G::DestroyAsset>("DestroyAsset(obj, delay)")
        .Method<static_cast<bool (G::*)(const std::string&)>(&G::CacheContainsRawObject)>(
            "CacheContainsRawObject(assetName)")
        .Method<static_cast<bool (G::*)(const engine::Ref<engine::Object>&)>(
            &G::CacheContainsRawObject)>("CacheContainsRawObject(obj)")
        .Method<&G::GetMainAvatarPart>("GetMainAvatarPart(partType)")
        .Method<&G::SetAvatarPartMatQuality>("SetAvatarPartMatQuality(go, isUI)")
        .Method<&G::SetBloomQuality>("SetBloomQuality(go, isUI)")
        .Method<&G::AddCastShadow>("AddCastShadow(renderer, isUI)")
        .Method<&G::RemoveCastShadow>("RemoveCastShadow(renderer, isUI)");
}

void XSInterface::Describe(engine::TypeBuilder<XSInterface>& type) {
    type.Field<&XSInterface::s_GameInterface>("gameInterface");
}

}  // namespace xgame
