/*
 * Shows the loading screen of the start-up: a progress bar, a few texts and background pictures.
 * Open loads the template, InitUI looks up its parts, and the static text and progress setters
 * then change them through the service object, doing nothing while there is none. CloseScreen
 * clears up, whether called by Close or by OnDestroy: it stops tweens and routines, releases the
 * sprites and resets the fields, so that Open can start afresh.
 */
#include "ui/startup/DefaultLoaderGUI.h"

#include "assets/AssetUtility.h"
#include "core/Service.h"
#include "core/config/VorelPHPData.h"
#include "core/config/XConfig.h"
#include "core/helpers/UIAdpat.h"
#include "core/nodes/EngineExtension.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/containers/CanvasScaler.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "ui/startup/CameraNotFog.h"
#include "ui/startup/StartupTemplate.h"

namespace xgame {
namespace {

using engine::Ref;
using engine::Text;

constexpr engine::Vector3 kOutOfSight{-5000, -5000, -5000};
constexpr float kLoaderCameraDepth = 99;
// One below the loader's own camera, so that the two keep a fixed order.
constexpr float kStandCameraDepth = 98;
constexpr const char* kStandCamera = "ui_jiazaiye_stand/Camera";
/// Shown in place of the steps while the store reviews the app.
constexpr const char* kReviewProgressText = "正在連接伺服器，請稍後！（該步驟不消耗流量）";

void SetTextOf(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void DefaultLoaderGUI::Describe(engine::TypeBuilder<DefaultLoaderGUI>& type) {
    type.Property<&Instance>("s_DefaultLoaderGUI")
        .Field<&s_AssetName>("s_AssetName")
        .Field<&s_IsEnterGame>("isEnterGame")
        .Field<&s_HideSplash>("s_HideSplash")
        .Function<&Open>("Open(openDoen)")
        .Function<&Close>("Close")
        .Function<&SetProgress>("SetProgress(value, seconds)")
        .Function<&SetProgressText>("SetProgressText(text)")
        .Function<&SetVerText>("SetVerText(text)")
        .Function<&SetDescText>("SetDescText(text)")
        .Function<&SetText>("SetText(path, text)")
        .Function<&SetImgBg>("SetImgBg(name, onComplete)")
        .Property<&DefaultLoaderGUI::instanceObject>("instanceObject")
        .Property<&DefaultLoaderGUI::instanceTransform>("instanceTransform")
        .Property<&DefaultLoaderGUI::progressSlider>("progressSlider")
        .Property<&DefaultLoaderGUI::progressText>("progressText")
        .Property<&DefaultLoaderGUI::verText>("verText")
        .Property<&DefaultLoaderGUI::descText>("descText")
        .Property<&DefaultLoaderGUI::loaderCamera>("loaderCamera");
}

DefaultLoaderGUI& DefaultLoaderGUI::Instance() {
    return Service<DefaultLoaderGUI>::Get({.name = "DefaultLoaderGUI", .isUnderRoot = true});
}

void DefaultLoaderGUI::Open(engine::Callback<void()> openDoen) {
    DefaultLoaderGUI& self = Instance();
    // openDoen runs only when this call has loaded the screen; with one already open, or after a
    // failed load, it is not called.
    if (self.IsOpen() || self.m_IsInit || !self.Load()) return;
    openDoen();
}

void DefaultLoaderGUI::Close() {
    if (const Ref<DefaultLoaderGUI> self = Service<DefaultLoaderGUI>::Find()) self->CloseScreen();
}

void DefaultLoaderGUI::SetProgress(float value, float seconds) {
    const Ref<DefaultLoaderGUI> self = Service<DefaultLoaderGUI>::Find();
    if (!self || !self->IsOpen() || !self->progressSlider) return;
    engine::Slider& slider = *self->progressSlider;
    // A tween still running on the slider would go on overwriting the new value.
    engine::Tweens::Kill(&slider);
    // Written this way round, the test also catches a NaN duration, which "seconds <= 0" would let
    // through.
    if (!(seconds > 0)) return slider.SetValue(value);
    try {
        // The lambdas hold a bare reference to the slider, so CloseScreen kills its tweens before
        // it destroys the screen. If starting the tween throws, the bar jumps straight to the
        // value.
        engine::Tweens::To(
            &slider, [&slider] { return slider.GetValue(); },
            [&slider](float at) { slider.SetValue(at); }, value, seconds);
    } catch (const std::exception&) {
        slider.SetValue(value);
    }
}

void DefaultLoaderGUI::SetProgressText(const std::string& text) {
    if (const Ref<DefaultLoaderGUI> self = Service<DefaultLoaderGUI>::Find()) {
        SetTextOf(self->progressText, VorelPHPData::IsIosVerify() ? kReviewProgressText : text);
    }
}

void DefaultLoaderGUI::SetVerText(const std::string& text) {
    if (const Ref<DefaultLoaderGUI> self = Service<DefaultLoaderGUI>::Find()) {
        SetTextOf(self->verText, text);
    }
}

void DefaultLoaderGUI::SetDescText(const std::string& text) {
    if (const Ref<DefaultLoaderGUI> self = Service<DefaultLoaderGUI>::Find()) {
        SetTextOf(self->descText, text);
    }
}

void DefaultLoaderGUI::SetText(const std::string& path, const std::string& text) {
    const Ref<DefaultLoaderGUI> self = Service<DefaultLoaderGUI>::Find();
    if (!self || !self->IsOpen() || !self->instanceTransform) return;
    if (Text* found = EngineExtension::FindComponent<Text>(*self->instanceTransform, path)) {
        found->SetText(text);
    }
}

void DefaultLoaderGUI::SetImgBg(const std::optional<std::string>& name,
                                engine::Callback<void()> onComplete) {
    // Uses Instance, not Find as the setters above do, so that a picture can be asked for with no
    // screen open.
    Instance().LoadImg(name, std::move(onComplete));
}

void DefaultLoaderGUI::OnWake() {
    GetTransform().SetLocalPosition(kOutOfSight);
}

void DefaultLoaderGUI::OnDestroy() {
    // A loader destroyed while its screen is open still has tweens to stop and sprites to release.
    CloseScreen();
}

bool DefaultLoaderGUI::Load() {
    instanceObject = InstantiateStartupTemplate("DefaultLoaderGUI", s_AssetName, GetTransform());
    if (!instanceObject) return false;
    instanceTransform = &instanceObject->GetTransform();
    // Needs instanceTransform, and comes before the pictures, which are put into the images found
    // here.
    InitUI();
    // Before the game is entered, the configured start pictures are left to the AgentLoadUI
    // routine; with none, a config with the SDK pattern hides the splash at once. Later on, the
    // requested pictures are shown if a name has been set.
    if (!s_IsEnterGame) {
        const auto config = XConfig::GetDefaultConfig();
        // No config counts as no pictures, and then the splash is not hidden here either.
        const auto images = config ? config->GetStartLoadImgs() : XConfig::Texts();
        if (!images.empty()) {
            StartRoutine(AgentLoadUI(images));
        } else if (config && config->IsSDKPattern()) {
            s_HideSplash();
        }
    } else if (m_SpriteAssetName) {
        ShowRequestedPictures();
    }
    return true;
}

void DefaultLoaderGUI::InitUI() {
    engine::SceneNode& root = *instanceObject;
    progressSlider = root.GetComponentInChildren<engine::Slider>();
    progressText = EngineExtension::FindComponent<Text>(*instanceTransform, "Canvas/Text");
    verText = EngineExtension::FindComponent<Text>(*instanceTransform, "Canvas/Text_ver");
    descText = EngineExtension::FindComponent<Text>(*instanceTransform, "Canvas/descText");
    if (descText) descText->GetNode().SetActive(false);
    m_Image = FindImage("Canvas/Image_bg1");
    m_ImageDescs.clear();
    for (int slot = 1; slot <= kInfoSlots; ++slot) {
        // A missing image is added as null, so that Image_info1 stays at index 0 and the list has
        // kInfoSlots entries.
        m_ImageDescs.push_back(FindImage("Canvas/Image_info" + std::to_string(slot)));
    }
    if (progressSlider) progressSlider->SetValue(0);
    loaderCamera = root.GetComponentInChildren<engine::Camera>();
    if (loaderCamera) loaderCamera->depth = kLoaderCameraDepth;
    if (engine::Transform* canvas = instanceTransform->Find("Canvas"))
        LoaderGUICanvasAdpat(*canvas);
    if (auto* stand =
            EngineExtension::FindComponent<engine::Camera>(*instanceTransform, kStandCamera)) {
        stand->depth = kStandCameraDepth;
        // Keeps the scene's fog out of what the stand's camera draws.
        stand->GetNode().GetOrAddComponent<CameraNotFog>();
    }
    // From here on Open refuses a second load until CloseScreen resets the flag.
    m_IsInit = true;
}

void DefaultLoaderGUI::LoaderGUICanvasAdpat(engine::Transform& node) {
    auto* scaler = node.GetNode().GetComponent<engine::CanvasScaler>();
    auto* canvas = node.GetNode().GetComponent<engine::Canvas>();
    if (!scaler || !canvas) return;
    // Narrow screens keep the whole height, so that nothing is cut off at the top or bottom.
    scaler->matchWidthOrHeight = UIAdpat::IsCanAdpScale() ? 1.0f : 0.0f;
    // Comes after the match has been chosen, as the scaler computes the factor and the canvas only
    // receives it.
    canvas->SetScaleFactor(scaler->GetScaleFor(engine::Screen::GetSize()));
}

void DefaultLoaderGUI::ShowRequestedPictures() {
    if (m_CurSprite1 && m_Image) {
        m_Image->SetSprite(m_CurSprite1);
        m_Image->GetNode().SetActive(true);
    }
    // Slots count from 1, and 0 means none: an m_ImgIndex of 1 fills m_ImageDescs[0]. The upper
    // bound fits because InitUI adds kInfoSlots entries.
    if (!m_CurSprite2 || m_ImgIndex < 1 || m_ImgIndex > kInfoSlots) return;
    if (const Ref<engine::Image>& slot = m_ImageDescs[m_ImgIndex - 1]) {
        slot->SetSprite(m_CurSprite2);
        // The info picture takes its own size, while the background above keeps the size it has.
        slot->SetNativeSize();
        slot->GetNode().SetActive(true);
    }
}

void DefaultLoaderGUI::CloseScreen() {
    if (!IsOpen() && !m_IsInit) return;
    // Tweens and routines are stopped first, as they could still write to the objects destroyed
    // below.
    if (m_ImagePre) engine::Tweens::Kill(m_ImagePre);
    if (m_Image) engine::Tweens::Kill(m_Image);
    if (progressSlider) engine::Tweens::Kill(progressSlider);
    StopAllRoutines();
    engine::Destroy(instanceObject);
    // The start pictures are destroyed directly, while m_CurSprite1 and m_CurSprite2 go back
    // through AssetUtility in ReleasePictures.
    for (const Ref<engine::Sprite>& sprite : m_TotalStartImages) {
        if (sprite) engine::DestroyNow(sprite);
    }
    m_TotalStartImages.clear();
    m_SpriteAssetName.reset();
    instanceObject = nullptr;
    instanceTransform = nullptr;
    progressSlider = nullptr;
    progressText = verText = descText = nullptr;
    loaderCamera = nullptr;
    m_Image = m_ImagePre = m_Imag = nullptr;
    m_ImageDescs.clear();
    ReleasePictures();
    // Dropped without being called, so a callback still pending at this point does not run.
    m_OnComplete = nullptr;
    m_IsInit = false;
    m_CurLoadImgIndex = m_LoadCount = m_ImgIndex = 0;
}

void DefaultLoaderGUI::ReleasePictures() {
    // Goes through pointers, so that the members themselves become null and not copies; a second
    // call then finds nothing to release.
    for (Ref<engine::Sprite>* sprite : {&m_CurSprite1, &m_CurSprite2}) {
        if (*sprite) AssetManagement::AssetUtility::DestroyAsset(*sprite, 0);
        *sprite = nullptr;
    }
}

Ref<engine::Image> DefaultLoaderGUI::FindImage(const std::string& path) const {
    // instanceTransform must be set before this is called, as it is dereferenced here.
    return EngineExtension::FindComponent<engine::Image>(*instanceTransform, path);
}

}  // namespace xgame
