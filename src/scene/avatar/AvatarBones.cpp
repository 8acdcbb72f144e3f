/*
 * Matches a mesh's bone names against a skeleton. Collect walks the skeleton once into a map by
 * name, and Bind looks up the names of the bone data in that map, so one map can serve several
 * meshes. The map holds references to the transforms and has to be collected anew when the
 * skeleton changes.
 */
#include "scene/avatar/AvatarBones.h"

#include "engine/world/SceneNode.h"
#include "scene/avatar/XAvatarBoneData.h"

namespace xgame {
namespace {

void CollectActive(engine::Transform& transform, AvatarBones::Map& bones,
                   const engine::Callback<void(const std::string&)>& repeated) {
    // An inactive node ends the walk here, so active nodes below it are left out as well.
    if (!transform.GetNode().IsActiveSelf()) return;
    const std::string& name = transform.GetNode().GetName();
    if (!bones.emplace(name, engine::Ref<engine::Transform>(&transform)).second) repeated(name);
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        CollectActive(transform.GetChild(i), bones, repeated);
    }
}

}  // namespace

AvatarBones::Map AvatarBones::Collect(engine::Transform& root,
                                      const engine::Callback<void(const std::string&)>& repeated) {
    Map bones;
    CollectActive(root, bones, repeated);
    return bones;
}

AvatarBones::Skin AvatarBones::Bind(const XAvatarBoneData& data, const Map& bones) {
    Skin skin;
    skin.bones.reserve(data.GetBoneNames().size());
    for (const std::string& name : data.GetBoneNames()) {
        if (name.empty()) continue;
        engine::Ref<engine::Transform> bone = Find(bones, name);
        if (!bone) skin.missing.push_back(name);
        // With the names A, B and C and a skeleton that has only B, the list becomes null, B, null
        // and is then cut to null, B; A and C are both reported missing.
        skin.bones.push_back(std::move(bone));
    }
    while (!skin.bones.empty() && !skin.bones.back()) skin.bones.pop_back();
    if (!data.GetRootBoneName().empty()) skin.root = Find(bones, data.GetRootBoneName());
    return skin;
}

engine::Ref<engine::Transform> AvatarBones::Find(const Map& bones, std::string_view name) {
    const auto found = bones.find(name);
    return found != bones.end() ? found->second : nullptr;
}

}  // namespace xgame
