#pragma once

#include <string>

#include "engine/world/Component.h"

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

namespace xgame {

/// Gets a photo from the host's camera or gallery, and finds the JPEG quality at which it fits a
/// byte limit. Encoding and uploading it are up to the script.
class UploadPhoto : public engine::Component {
public:
    using LoadComplete = engine::Callback<void(engine::Ref<engine::Texture2D> tex)>;
    using SpriteException = engine::Callback<void()>;

    static void Describe(engine::TypeBuilder<UploadPhoto>& type);

    // These replace `loadComplete`. A failure of the host calls `exception` and is then thrown; a
    // refused permission or an unreadable picture is only logged.
    void OpenCamera(LoadComplete func, const SpriteException& exception);
    void OpenAlbum(LoadComplete func, const SpriteException& exception);
    /// Lets the user crop the picture.
    void OpenAlbumEditor(LoadComplete func, const SpriteException& exception);

    /// The host's answer.
    void GetImagePath(const std::string& imagePath);
    /// Acts as if the host had answered with `pictureName` in the app's data folder.
    void OnEditorGetImage();

    /// Throws for malformed Base64.
    engine::Ref<engine::Texture2D> Base64ToTexter2d(const std::string& base64);

    /// Tries one quality a frame, from 75 down in fives, and gives `CompressFunc` the first that
    /// fits; 0 when none does.
    void CompressTexture(engine::Texture2D& texture, int limit);
    /// Also stops a picture that is loading.
    void StopCompress() { StopAllRoutines(); }

    engine::Callback<void(int quality)> compressFunc;
    LoadComplete loadComplete;
    std::string pictureName;
    /// Shows the picture, when set.
    engine::Ref<engine::Image> img;
    std::string className = "com.vorel.manager.PhotoManager";

private:
    engine::Routine LoadImage(std::string path);
    engine::Routine FindQuality(engine::Ref<engine::Texture2D> texture, int limit);
};

}  // namespace xgame
