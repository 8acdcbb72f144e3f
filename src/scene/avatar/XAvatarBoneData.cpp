/*
 * Describes the bone-name asset to the engine: the two stored fields the loader fills and the
 * read-only properties through which scripts see them.
 */
#include "scene/avatar/XAvatarBoneData.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void XAvatarBoneData::Describe(engine::TypeBuilder<XAvatarBoneData>& type) {
    using D = XAvatarBoneData;
    type.Constructor<>()
        .Stored<&D::m_RootBoneName>("m_RootBoneName")
        .Stored<&D::m_BoneNames>("m_BoneNames")
        .Property<&D::GetRootBoneName>("rootBoneName")
        .Property<&D::GetBoneNames>("boneNames");
}

}  // namespace xgame
