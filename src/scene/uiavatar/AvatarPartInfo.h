#pragma once

#include <string>

#include "engine/script/Describable.h"

namespace xgame::XGUI {

/// One part that a script asks a UI avatar to wear.
struct AvatarPartInfo {
    static void Describe(engine::TypeBuilder<AvatarPartInfo>& type);

    int partType = 0;
    int attachPartType = -1;
    std::string attachBoneName;
    std::string sklAssetName;
    std::string meshAssetName;
    /// Carried for scripts; the avatars do not apply it.
    float scale = 1;
};

}  // namespace xgame::XGUI
