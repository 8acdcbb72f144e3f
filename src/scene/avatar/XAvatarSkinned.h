#pragma once

#include "engine/world/Component.h"
#include "scene/avatar/XAvatarBoneData.h"

namespace xgame {

/// Marks a mesh template of an avatar part and names its bones.
class XAvatarSkinned : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XAvatarSkinned>& type);

    const engine::Ref<XAvatarBoneData>& GetXAvatarBoneData() const { return m_XAvatarBoneData; }

private:
    engine::Ref<XAvatarBoneData> m_XAvatarBoneData;
};

}  // namespace xgame
