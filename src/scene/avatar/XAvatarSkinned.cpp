/*
 * Registers the bone data under two names: the stored field itself, and a property that goes
 * through the getter.
 */
#include "scene/avatar/XAvatarSkinned.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void XAvatarSkinned::Describe(engine::TypeBuilder<XAvatarSkinned>& type) {
    using S = XAvatarSkinned;
    type.Stored<&S::m_XAvatarBoneData>("m_XAvatarBoneData")
        .Property<&S::GetXAvatarBoneData>("xAvatarBoneData");
}

}  // namespace xgame
