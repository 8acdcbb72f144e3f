/*
 * On waking in iOS verify mode, walks the images found by GetComponentsInChildren and hands each
 * to the verify loader under its sprite's name; in other modes it does nothing.
 */
#include "ui/widgets/images/XVerifyImageGroup.h"

#include "assets/bundles/AssetBundleVerifyLoader.h"
#include "core/config/VorelPHPData.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Sprite.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

void XVerifyImageGroup::OnWake() {
    if (!VorelPHPData::IsIosVerify()) return;
    // The list is complete before the first load starts, and an image whose reference has become
    // null by its turn is skipped.
    std::vector<engine::Ref<engine::Image>> images;
    for (engine::Image* image : GetNode().GetComponentsInChildren<engine::Image>()) {
        images.emplace_back(image);
    }
    for (const auto& image : images) {
        if (!image) continue;
        const engine::Ref<engine::Sprite> sprite = image->GetSprite();
        // Screens rely on the walk ending at the first image without a named sprite.
        if (!sprite || sprite->GetName().empty()) return;
        AssetManagement::AssetBundleVerifyLoader::VerifyAssetLoad(*image, sprite->GetName());
    }
}

}  // namespace xgame::XGUI
