/*
 * On waking, joins its group and finds the image beside it, then catches up with a suffix the
 * group already has. Later changes come from the group, which asks for the suffixed name.
 */
#include "ui/views/images/XImageNode.h"

#include "assets/AssetUtility.h"
#include "engine/base/Format.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/XImage.h"
#include "ui/views/images/XImageGroup.h"

namespace xgame::XGUI {

void XImageNode::Describe(engine::TypeBuilder<XImageNode>& type) {
    type.StoredField<&XImageNode::imageGroup>("imageGroup")
        .StoredField<&XImageNode::imageName>("imageName")
        .StoredField<&XImageNode::image>("image");
}

std::string XImageNode::GetSuffixName(const std::string& suffix) const {
    // For the name "btn" and the suffix "red" this tries "btn_red.png" and falls back to
    // "btn.png", so a variant may be left out for some images.
    std::string name = engine::Format("{0}_{1}.png", imageName, suffix);
    if (AssetManagement::AssetUtility::Contains(name)) return name;
    return engine::Format("{0}.png", imageName);
}

void XImageNode::OnWake() {
    if (imageGroup) imageGroup->RegisterGroup(*this);
    // This replaces whatever image reference the template stored, even with null when no image is
    // beside the node.
    image = GetNode().GetComponent<XImage>();
    // With no suffix yet, the image keeps the name its template gave it.
    if (image && imageGroup && !imageGroup->GetNameSuffix().empty()) {
        image->SetSpriteAssetName(GetSuffixName(imageGroup->GetNameSuffix()));
    }
}

}  // namespace xgame::XGUI
