#pragma once

#include <string>

#include "engine/world/Component.h"

namespace xgame::XGUI {

class XImage;
class XImageGroup;

/// Puts the image beside it into a group, under a plain name that the group's suffix extends.
class XImageNode : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XImageNode>& type);

    /// "NAME_SUFFIX.png" when the game has that asset, else "NAME.png".
    std::string GetSuffixName(const std::string& suffix) const;

    engine::Ref<XImageGroup> imageGroup;
    std::string imageName;
    engine::Ref<XImage> image;

protected:
    void OnWake() override;
};

}  // namespace xgame::XGUI
