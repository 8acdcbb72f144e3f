/*
 * Shows the configured start pictures on two full-size images in front of a camera of their own,
 * then passes control on through `s_ContinueFun`. `Open` makes the node and starts the `Show`
 * routine, which builds the canvas only if there are pictures and then loads and crosses them one
 * at a time. A shared reference names the current splash; `Open` sets it, and both ways of ending
 * the splash clear it. The callback belongs in place before `Open`, because without pictures the
 * routine has nothing to wait for before it reaches the call.
 */
#include "launcher/LauncherJugglery.h"

#include "core/config/XConfig.h"
#include "core/nodes/EngineExtension.h"
#include "core/storage/XFileUtility.h"
#include "engine/base/Immortal.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "engine/world/WorldMarshal.h"
#include "sdk/VorelSdkProxy.h"

namespace xgame {
namespace {

using engine::Ref;

/// Far from anything that a scene places.
constexpr engine::Vector3 kOutOfTheWay{-5000, -5000, -5000};
constexpr const char* kLayer = "UI";

Ref<LauncherJugglery>& TheSplash() {
    return engine::Immortal<Ref<LauncherJugglery>>();
}

}  // namespace

void LauncherJugglery::Describe(engine::TypeBuilder<LauncherJugglery>& type) {
    type.Function<&LauncherJugglery::Open>("Open")
        .Function<&LauncherJugglery::Destroy>("Destroy")
        .Property<&LauncherJugglery::Instance>("m_Jugglery")
        .Field<&LauncherJugglery::s_ContinueFun>("ContinueFun")
        .Field<&LauncherJugglery::bhideSplash>("bhideSplash")
        .Method<&LauncherJugglery::HideSplash>("HideSplash")
        .Method<&LauncherJugglery::StartJugglery>("StartJugglery");
}

void LauncherJugglery::Open() {
    const auto node = engine::SceneNode::Create("ScreenImage");
    node->GetTransform().SetLocalPosition(kOutOfTheWay);
    auto& splash = node->AddComponent<LauncherJugglery>();
    TheSplash() = Ref<LauncherJugglery>(&splash);
    splash.StartJugglery();
}

void LauncherJugglery::Destroy() {
    if (const auto& splash = TheSplash())
        engine::Destroy(Ref<engine::SceneNode>(&splash->GetNode()));
    TheSplash() = nullptr;
    s_ContinueFun.Clear();
}

LauncherJugglery* LauncherJugglery::Instance() {
    const auto& splash = TheSplash();
    return splash ? &*splash : nullptr;
}

// The flag is set before the configuration is looked at, so the SDK is asked at most once per
// component, and later calls do nothing even where the first found no SDK mode.
void LauncherJugglery::HideSplash() {
    if (bhideSplash) return;
    bhideSplash = true;
    const auto config = XConfig::GetDefaultConfig();
    if (config && config->IsSDKPattern()) VorelSdkProxy::Instance().HideSplash();
}

void LauncherJugglery::StartJugglery() {
    StartRoutine(Show());
}

// Each picture that loads holds the routine for `kShowSeconds`, so three good ones take about six
// seconds. Without a configuration the list is empty, and the routine goes straight to the
// callback.
engine::Routine LauncherJugglery::Show() {
    const auto config = XConfig::GetDefaultConfig();
    const XConfig::Texts pictures = config ? config->GetStartScreenImgs() : XConfig::Texts();
    if (!pictures.empty()) SetUp();
    for (size_t i = 0; i < pictures.size(); ++i) {
        std::string error;
        const Ref<engine::Sprite> picture = XFileUtility::ReadStreamingImgEx(pictures[i], error);
        // Comes before the error check, so the host's splash also goes when the first picture
        // can't be read.
        HideSplash();
        // A picture that fails costs no waiting time. If the first one fails, the second takes the
        // crossing branch and fades in over nothing, as the other image is still transparent.
        if (!error.empty()) continue;
        if (i == 0) {
            m_Image->SetSprite(picture);
            m_Image->SetColor(kShown);
        } else {
            // The copy of the last picture leaves in 0.1 seconds while the new one needs 0.5, so
            // each later picture stands at full strength for about 1.5 of its 2 seconds.
            FadeTo(m_PreviousImage, 0, kFadeOutSeconds);
            m_Image->SetSprite(picture);
            m_Image->SetColor(kHidden);
            FadeTo(m_Image, 1, kFadeInSeconds);
        }
        co_await engine::Seconds(kShowSeconds);
        if (m_PreviousImage) {
            // The second image takes over the picture just shown, which frees `m_Image` to restart
            // from transparent with the next one.
            m_PreviousImage->SetSprite(picture);
            m_PreviousImage->SetColor(kShown);
        }
    }
    // The launcher destroys this node in there, so nothing may follow.
    if (s_ContinueFun) s_ContinueFun();
}

void LauncherJugglery::SetUp() {
    engine::SceneNode& node = GetNode();
    m_Transform = Ref<engine::Transform>(&node.GetTransform());
    EngineExtension::AddCanvas(node, 0);
    const auto camera = engine::SceneNode::Create("Camera");
    m_Camera = Ref<engine::Camera>(&camera->AddComponent<engine::Camera>());
    // The mask has one bit per layer: a layer with index 5 would give 1 << 5, or 32, and the
    // camera draws that layer alone.
    m_Camera->cullingMask = 1 << engine::Layers::Find(kLayer);
    m_Camera->clearMode = engine::ClearMode::Color;
    m_Camera->backgroundColor = engine::Color::Black();
    auto& canvas = *node.GetComponent<engine::Canvas>();
    canvas.SetMode(engine::CanvasMode::Camera);
    canvas.SetWorldCamera(m_Camera);
    m_Image = MakeImage("Image1");
    m_PreviousImage = MakeImage("Image2");
    EngineExtension::SetLayer(node.GetTransform(), kLayer, true);
    // The camera's node has no parent, so setting the layer on the splash node's tree does not
    // reach it.
    camera->SetLayer(engine::Layers::Find(kLayer));
}

Ref<engine::Image> LauncherJugglery::MakeImage(const char* name) {
    const auto node = engine::SceneNode::Create(name, &GetTransform());
    auto& image = node->AddComponent<engine::Image>();
    // An image without a sprite would show as a plain white area, so it starts transparent.
    image.SetColor(kHidden);
    engine::Transform& rect = node->GetTransform();
    // Anchors on opposite corners of the parent and no extra size make the image follow the canvas
    // at any resolution.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return Ref<engine::Image>(&image);
}

// Only the alpha moves, since the end colour is copied from the current one. The tween is bound to
// the image, which is how `OnDestroy` finds it to stop it.
void LauncherJugglery::FadeTo(const Ref<engine::Image>& image, float alpha, float seconds) {
    engine::Color end = image->GetColor();
    end.a = alpha;
    engine::Tweens::To(
        image, [image] { return image->GetColor(); },
        [image](engine::Color color) { image->SetColor(color); }, end, seconds);
}

void LauncherJugglery::OnDestroy() {
    // The tweens hold setters for these images, so they are stopped before the references are
    // dropped.
    for (const auto& image : {m_Image, m_PreviousImage}) {
        if (image) engine::Tweens::Kill(image);
    }
    StopAllRoutines();
    m_Image = nullptr;
    m_PreviousImage = nullptr;
    // Not a child of the splash node, the camera would outlive it if it weren't destroyed here.
    if (m_Camera) engine::Destroy(Ref<engine::SceneNode>(&m_Camera->GetNode()));
    // A splash opened since then may already have taken the shared reference, and it must keep it.
    if (TheSplash() == Ref<LauncherJugglery>(this)) TheSplash() = nullptr;
}

}  // namespace xgame
