#include "assets/bundles/AssetBundleVerifyLoader.h"

#include "core/config/AssetDefine.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/content/Bundle.h"
#include "engine/render/Sprite.h"
#include "engine/script/TypeBuilder.h"

namespace xgame::AssetManagement {

void AssetBundleVerifyLoader::Describe(engine::TypeBuilder<AssetBundleVerifyLoader>& type) {
    type.Field<&s_AssetBundleNames>("AssetBundleNames")
        .Property<&s_AssetBundleList>("AssetBundeList")
        .Function<&VerifyAssetInit>("VerifyAssetInit")
        .Function<&VerifyAssetLoad>("VerifyAssetLoad(image, imageName)")
        .Function<&ClearVerifyAsset>("ClearVerifyAsset");
}

void AssetBundleVerifyLoader::VerifyAssetInit() {
    s_AssetBundleList.clear();
    for (const std::string& name : s_AssetBundleNames) {
        const std::string path = AssetDefine::GetStreamingAssetsPath() + "/" + name;
        if (!engine::FileExists(path)) continue;
        if (const auto bundle = engine::Bundle::OpenFile(path)) s_AssetBundleList.push_back(bundle);
    }
}

bool AssetBundleVerifyLoader::VerifyAssetLoad(engine::Image& image, const std::string& imageName) {
    for (const auto& bundle : s_AssetBundleList) {
        if (!bundle) continue;
        for (const std::string& name : bundle->GetAssetNames()) {
            if (name != imageName && engine::WithoutExtension(name) != imageName) continue;
            const auto sprite = bundle->Load<engine::Sprite>(name);
            if (!sprite) continue;
            image.SetSprite(sprite);
            image.SetColor(engine::Color::White());
            return true;
        }
    }
    return false;
}

void AssetBundleVerifyLoader::ClearVerifyAsset() {
    for (const auto& bundle : std::exchange(s_AssetBundleList, {})) {
        if (bundle) bundle->Unload(false);
    }
}

}  // namespace xgame::AssetManagement
