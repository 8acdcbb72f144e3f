#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/world/Component.h"

namespace engine {
class Camera;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace xgame {

/// The loading screen, shown from the first frame until the scripts' interface is up, and again
/// when the game is re-entered. Every operation is static and does nothing while it is closed.
class DefaultLoaderGUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DefaultLoaderGUI>& type);
    static DefaultLoaderGUI& Instance();

    /// Loads the screen unless it is open; `openDoen` follows a successful load.
    static void Open(engine::Callback<void()> openDoen = {});
    static void Close();
    /// Jumps there when `seconds` is not above 0, else slides there.
    static void SetProgress(float value, float seconds);
    static void SetProgressText(const std::string& text);
    static void SetVerText(const std::string& text);
    static void SetDescText(const std::string& text);
    /// On the text component at `path` below the screen's root.
    static void SetText(const std::string& path, const std::string& text);
    /// Loads the pictures for the next opening once the game has been entered:
    /// "background;info;slot", where the slot, 1 to 5, is the information picture's place. The
    /// pictures are shown only if they are there when the screen opens. `onComplete` follows the
    /// loads, or a refused request.
    static void SetImgBg(const std::optional<std::string>& name,
                         engine::Callback<void()> onComplete);

    /// Whether the scripts have entered the game: requested pictures then replace start images.
    static inline bool s_IsEnterGame = false;
    /// The file name of the screen's bundle.
    static inline std::string s_AssetName = "load_background";
    /// Hides the host's splash screen once the loading screen covers it; the launcher sets it.
    static inline engine::Callback<void()> s_HideSplash;

    engine::Ref<engine::SceneNode> instanceObject;
    engine::Ref<engine::Transform> instanceTransform;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> verText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Camera> loaderCamera;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    static constexpr int kInfoSlots = 5;

    bool IsOpen() const { return static_cast<bool>(instanceObject); }
    bool Load();
    void InitUI();
    void LoaderGUICanvasAdpat(engine::Transform& canvas);
    void ShowRequestedPictures();
    void CloseScreen();
    void ReleasePictures();

    engine::Routine AgentLoadUI(std::vector<std::string> images);
    void OnSwithUI();
    void FadeTo(const engine::Ref<engine::Image>& image, float alpha, float seconds);

    void LoadImg(const std::optional<std::string>& name, engine::Callback<void()> onComplete);
    engine::Routine LoadAsync(std::string assetName, int position);
    void SetSprite(const engine::Ref<engine::Sprite>& sprite, int position);
    void FinishRequestIfDone();

    engine::Ref<engine::Image> FindImage(const std::string& path) const;

    std::optional<std::string> m_SpriteAssetName;
    engine::Ref<engine::Sprite> m_CurSprite1;
    engine::Ref<engine::Sprite> m_CurSprite2;
    engine::Callback<void()> m_OnComplete;
    engine::Ref<engine::Image> m_Image;
    std::vector<engine::Ref<engine::Image>> m_ImageDescs;
    bool m_IsInit = false;
    int m_CurLoadImgIndex = 0;
    int m_LoadCount = 0;
    int m_ImgIndex = 0;
    engine::Ref<engine::Image> m_ImagePre;
    engine::Ref<engine::Image> m_Imag;
    engine::Color m_Color1{1, 1, 1, 0};
    engine::Color m_Color2{1, 1, 1, 1};
    std::vector<engine::Ref<engine::Sprite>> m_TotalStartImages;
};

}  // namespace xgame
