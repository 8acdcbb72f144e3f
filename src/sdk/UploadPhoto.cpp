#include "sdk/UploadPhoto.h"

#include "core/config/AssetDefine.h"
#include "engine/base/Base64.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/script/TypeBuilder.h"
#include "engine/web/WebRequest.h"
#include "sdk/HostManager.h"

namespace xgame {
namespace {

using engine::LogInfo;
using engine::Ref;
using engine::Texture2D;

constexpr char kNoPermission[] = "没权限";
constexpr char kAlbumOpened[] = "调用了安卓打开相册方法";
constexpr int kPlaceholderSide = 200;
constexpr int kBestQuality = 75;
constexpr int kQualityStep = 5;

}  // namespace

void UploadPhoto::Describe(engine::TypeBuilder<UploadPhoto>& type) {
    constexpr auto kGetImagePath = [](UploadPhoto& self, const std::optional<std::string>& path) {
        self.GetImagePath(path.value_or(""));
    };
    type.StoredField<&UploadPhoto::pictureName>("pictureName")
        .StoredField<&UploadPhoto::img>("img")
        .StoredField<&UploadPhoto::className>("className")
        .Field<&UploadPhoto::compressFunc>("CompressFunc")
        .Field<&UploadPhoto::loadComplete>("loadComplete")
        .Method<&UploadPhoto::OpenCamera>("OpenCamera(func, exception)")
        .Method<&UploadPhoto::OpenCamera>("OpenCameraEditor(func, exception)")
        .Method<&UploadPhoto::OpenAlbum>("OpenAlbum(func, exception)")
        .Method<&UploadPhoto::OpenAlbumEditor>("OpenAlbumEditor(func, exception)")
        .Method<kGetImagePath>("GetImagePath(imagePath)")
        .Message<&UploadPhoto::GetImagePath>("GetImagePath")
        .Method<&UploadPhoto::OnEditorGetImage>("OnEditorGetImage")
        .Method<&UploadPhoto::Base64ToTexter2d>("Base64ToTexter2d(Base64STR)")
        .Method<&UploadPhoto::CompressTexture>("CompressTexture(texture, limitI)")
        .Method<&UploadPhoto::StopCompress>("StopCompress");
}

void UploadPhoto::OpenCamera(LoadComplete func, const SpriteException& exception) {
    loadComplete = std::move(func);
    HostManager{className}.Ask("OpenCamera", "————调用了安卓打开相机方法————", exception);
}

void UploadPhoto::OpenAlbum(LoadComplete func, const SpriteException& exception) {
    loadComplete = std::move(func);
    HostManager{className}.Ask("OpenGallery", kAlbumOpened, exception);
}

void UploadPhoto::OpenAlbumEditor(LoadComplete func, const SpriteException& exception) {
    loadComplete = std::move(func);
    HostManager{className}.Ask("OpenGalleryCull", kAlbumOpened, exception);
}

void UploadPhoto::GetImagePath(const std::string& imagePath) {
    if (imagePath.empty()) {
        LogInfo("地址为空");
    } else if (imagePath == kNoPermission) {
        LogInfo(kNoPermission);
    } else {
        StartRoutine(LoadImage(imagePath));
    }
}

void UploadPhoto::OnEditorGetImage() {
    GetImagePath(AssetManagement::AssetDefine::GetDataPath() + "/" + pictureName + ".png");
    LogInfo("调用了编辑器打开相册方法");
}

engine::Routine UploadPhoto::LoadImage(std::string path) {
    const auto file = engine::WebRequest::Get("file://" + path);
    LogInfo("imagePath:" + file->GetUrl());
    LogInfo("www开始加载");
    co_await file->Send();
    LogInfo("www加载完成");
    co_await engine::NextFrame();
    if (!file->GetError().empty()) {
        LogInfo(file->GetError());
        co_return;
    }

    const Ref<Texture2D> texture = Texture2D::Decode(file->GetData(), path);
    if (!texture) co_return;
    loadComplete(texture);
    // From a texture of its own, because the script may change or destroy the one that it got.
    if (img)
        img->SetSprite(engine::MakeAsset<engine::Sprite>(Texture2D::Decode(file->GetData(), path)));
}

Ref<Texture2D> UploadPhoto::Base64ToTexter2d(const std::string& base64) {
    const std::string file = engine::FromBase64(base64);
    Ref<Texture2D> texture = engine::MakeAsset<Texture2D>(kPlaceholderSide, kPlaceholderSide);
    texture->Load(file);
    return texture;
}

void UploadPhoto::CompressTexture(Texture2D& texture, int limit) {
    StartRoutine(FindQuality(&texture, limit));
}

engine::Routine UploadPhoto::FindQuality(Ref<Texture2D> texture, int limit) {
    int quality = kBestQuality;
    size_t size = texture->EncodeJpeg(quality).size();
    while (std::cmp_greater(size, limit)) {
        quality -= kQualityStep;
        if (quality == 0) break;
        size = texture->EncodeJpeg(quality).size();
        co_await engine::EndOfFrame();
    }
    compressFunc(quality);
}

}  // namespace xgame
