#pragma once

#include <string>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/script/Describable.h"

namespace xgame {

/// The bones of one skinned mesh template, by name, in the order of the mesh's bone bindings, so
/// that the mesh can be bound to a skeleton of another template. Made with the mesh by the art
/// pipeline, as an ".asset" file.
class XAvatarBoneData : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<XAvatarBoneData>& type);

    const std::string& GetRootBoneName() const { return m_RootBoneName; }
    const std::vector<std::string>& GetBoneNames() const { return m_BoneNames; }

private:
    std::string m_RootBoneName;
    std::vector<std::string> m_BoneNames;
};

}  // namespace xgame
