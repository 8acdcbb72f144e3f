// The showcase's stage: loading it by name, taking its parts, and parking it again.

#include "assets/AssetUtility.h"
#include "assets/PresetLoader.h"
#include "assets/pools/GopManager.h"
#include "assets/pools/SceneNodePool.h"
#include "core/XLogger.h"
#include "core/nodes/EngineExtension.h"
#include "engine/base/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Water.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "scene/avatar/XAvatar.h"
#include "scene/avatar/XAvatarPart.h"
#include "scene/dressing/BoundsObject.h"
#include "scene/effects/Bloom.h"
#include "scene/effects/BloomQuality.h"
#include "scene/looks/DiffuseData.h"
#include "scene/quality/CameraRendererAmbient.h"
#include "scene/shadows/XProjShadow.h"
#include "scene/uiavatar/XGUIAvatar.h"
#include "ui/startup/CameraNotFog.h"
#include "ui/views/XImage.h"

namespace xgame::XGUI {

using AssetManagement::AssetUtility;
using engine::Ref;
using engine::SceneNode;
using engine::Transform;
using engine::Vector3;
using XGame::Scene::DiffuseData;

namespace {

// Gives null while there is no GopManager instance. Callers then do without the pool: LoadScene
// loads the asset and ClearScene destroys the stage.
SceneNodePool* ScenePool() {
    GopManager* pools = GopManager::Instance();
    return pools ? pools->TryGet(GopManager::GUIAvatarScene) : nullptr;
}

// The fast bloom's settings for a showcase, where the avatar alone fills the picture.
constexpr float kFastBloomThreshold = 0;
constexpr float kFastBloomIntensity = 0.2f;
constexpr float kFastBloomBlurSize = 2.3f;

Transform* Child(SceneNode& stage, std::string_view name) {
    return stage.GetTransform().Find(name);
}

/// The stage light's culling mask: the named layer alone, or "ShadowsCast" alone without a name.
/// A name that is no layer lights nothing.
int StageLightMask(const std::string& lightLayer) {
    // With a layer at index 9 the mask is 1 << 9 = 512; an index of -1 gives 0.
    const int layer = engine::Layers::Find(lightLayer.empty() ? "ShadowsCast" : lightLayer);
    return layer >= 0 ? engine::ShiftLeft(1, layer) : 0;
}

}  // namespace

// Null counts as the empty name. Asking for the current name loads nothing: once its stage is
// placed and a handler is bound, the setup runs again so that the handler is called; while it is
// still loading, the running load will do that.
void XGUIAvatar::SetSceneAssetName(const std::optional<std::string>& name) {
    const std::string value = name.value_or("");
    if (value == m_SceneAssetName) {
        if (isSceneLoadComplete && onSceneLoadFinish) OnSceneLoadComplete();
        return;
    }
    // Dropped before the routine starts, because PlaceStage raises the flag and a pooled stage is
    // placed without any wait.
    isSceneLoadComplete = false;
    m_SceneAssetName = value;
    StartRoutine(LoadScene(value, ++m_SceneRequest));
}

engine::Routine XGUIAvatar::LoadScene(std::string name, unsigned request) {
    // Requests A, B, A would otherwise place A twice: only the newest request places its stage.
    if (request != m_SceneRequest) co_return;
    // Passing false matters: true would raise m_SceneRequest and clear m_SceneAssetName, so this
    // load would count as outdated after its own wait.
    ClearScene(false);
    if (SceneNodePool* pool = ScenePool(); pool && pool->ContainsKey(name)) {
        co_return PlaceStage(pool->Get(name), name);
    }
    const auto loader = AssetUtility::LoadAsset<SceneNode>(name);
    if (!loader) co_return;
    co_await loader;
    // The name may have changed during the wait. If request 1 waits for A and request 2 asks for
    // B, the counter stands at 2 when A arrives, so A is dropped before it is instantiated.
    if (request != m_SceneRequest) co_return;
    // The previous stage is already gone here, so a failed load leaves the showcase without one:
    // isSceneLoadComplete stays false and onSceneLoadFinish is not called.
    if (!loader->GetError().empty()) {
        XLogger::WarningFormat("XGUIAvatarExScene::LoadSceneCoroutine {0}", loader->GetError());
        co_return;
    }
    PlaceStage(loader->Instantiate<SceneNode>(m_SceneRoot.Get()), name);
}

void XGUIAvatar::PlaceStage(const Ref<SceneNode>& stage, const std::string& name) {
    if (!stage) return;
    // Raised before OnSceneLoadComplete, so a handler of onSceneLoadFinish already reads true.
    isSceneLoadComplete = true;
    m_SceneSceneNode = stage;
    // The key under which ClearScene returns this stage. m_SceneAssetName can't serve: on a switch
    // from A to B it already says B while the stage of A is being released.
    m_CurSceneAssetName = name;
    Transform& transform = stage->GetTransform();
    transform.SetParent(m_SceneRoot.Get(), false);
    stage->SetActive(true);
    transform.SetLocalPosition(Vector3::Zero());
    transform.SetLocalRotation(engine::Quaternion::Identity());
    OnSceneLoadComplete();
}

// Binds the members to the nodes of the placed stage, then applies the showcase's settings to
// them. It can run more than once on one stage, since SetSceneAssetName calls it again for an
// unchanged name. The handler comes last, when camera, light and bounds have been looked up.
void XGUIAvatar::OnSceneLoadComplete() {
    if (!m_SceneSceneNode) return;
    SceneNode& stage = *m_SceneSceneNode;
    FindBounds();
    FindCamera();
    if (Transform* anchor = Child(stage, "Avatar")) SetArtAvatarTs(anchor);
    FindLight();
    Transform* background = Child(stage, "BackgroundRenderer");
    m_BackgroundSpriteRenderer =
        background ? background->GetNode().GetComponent<engine::SpriteRenderer>() : nullptr;
    m_ShadowsPlane = Child(stage, "ShadowPlane");
    if (m_ShadowsPlane) m_ShadowsPlane->GetNode().SetActive(m_IsShadows);
    UpdateUIBloomQuality();
    UpdateWater();
    UpdateShadowPlane();
    Restack();
    UpdateRenderTexture();
    UpdateBackgroundSprite();
    ApplySceneBacklight(-1);
    onSceneLoadFinish();
}

// Leaves m_Bounds set even for a stage that brings no box. The stage stands at the world origin
// while the box is added, then goes back to the origin of its parent.
void XGUIAvatar::FindBounds() {
    SceneNode& stage = *m_SceneSceneNode;
    m_Bounds = stage.GetComponent<BoundsObject>();
    if (m_Bounds) return;
    XLogger::ERROR("XGUIAvatar::OnSceneLoadComplete  BoundsObject is null  展示包围盒是空的！");
    stage.GetTransform().SetPosition(Vector3::Zero());
    m_Bounds = &stage.AddComponent<BoundsObject>();
    stage.GetTransform().SetLocalPosition(Vector3::Zero());
}

// A stage without a camera is logged and leaves m_Camera null; the rest of the setup still runs.
void XGUIAvatar::FindCamera() {
    Transform* node = Child(*m_SceneSceneNode, "Camera");
    m_Camera = node ? node->GetNode().GetComponent<engine::Camera>() : nullptr;
    if (!m_Camera) {
        XLogger::ERROR("XGUIAvatar::OnSceneLoadComplete  Camera is null  展示相机是空的！");
        return;
    }
    EngineExtension::TryGetComponent<CameraNotFog>(m_Camera->GetNode());
    m_Camera->GetNode().SetActive(m_CameraActive);
    // Without an image the stage draws to the screen, so its view follows the screen's shape.
    EngineExtension::TryGetComponent<CameraRendererAmbient>(m_Camera->GetNode()).adaptsToScreen =
        !m_RawImage;
}

void XGUIAvatar::FindLight() {
    SceneNode& stage = *m_SceneSceneNode;
    Transform* node = Child(stage, "ShadowsLight");
    // The made light becomes a child of the stage under the name searched for above, so a second
    // run finds it and makes no other. The avatars present now are given its colour and the
    // reverse of its forward axis, pointing back towards the light.
    if (!node) {
        Transform& made = SceneNode::Create("ShadowsLight", &stage.GetTransform())->GetTransform();
        made.SetLocalPosition(Vector3::Zero());
        made.SetLocalScale(Vector3::One());
        made.SetLocalEulerAngles(s_LightDirection);
        engine::Light& light = made.GetNode().AddComponent<engine::Light>();
        const Vector3 direction = -made.GetForward();
        for (const Ref<XAvatar>& avatar : Avatars()) {
            if (avatar) avatar->SetCustomLight(true, direction, light.color);
        }
        node = &made;
    }
    m_MainLight = &EngineExtension::TryGetComponent<engine::Light>(node->GetNode());
    m_MainLight->shadows = engine::LightShadows::Hard;
    m_MainLight->cullingMask = StageLightMask(lightLayer);
    // The light follows the camera's state, so a showcase whose camera is off does not light its
    // stage.
    m_MainLight->SetEnabled(m_CameraActive);
    const Ref<XProjShadow> shadow = XProjShadow::GetGui();
    if (!shadow) return;
    shadow->SetLight(m_MainLight);
    // A "ShadowsDir" node lets a stage cast its shadow at another angle than its light; without
    // one the light's own angles are used.
    const Transform* direction = Child(stage, "ShadowsDir");
    shadow->SetDiraction((direction ? *direction : *node).GetEulerAngles());
}

// Does nothing until a stage with a "Camera" node is placed; OnSceneLoadComplete then applies the
// stored settings.
void XGUIAvatar::UpdateUIBloomQuality() {
    Transform* node = m_SceneSceneNode ? Child(*m_SceneSceneNode, "Camera") : nullptr;
    if (!node) return;
    auto& bloom = EngineExtension::TryGetComponent<BloomQuality>(node->GetNode());
    bloom.isUI = true;
    bloom.SetBloomActive(m_ActiveBloomQuality);
    bloom.SetBloomParameter(m_BloomParameter);
    if (auto* fast = node->GetNode().GetComponent<XImageEffects::Bloom>()) {
        fast->threshold = kFastBloomThreshold;
        fast->intensity = kFastBloomIntensity;
        fast->blurSize = kFastBloomBlurSize;
    }
}

void XGUIAvatar::UpdateLightLayer(const std::string& layerName) {
    // Kept even when there is no light yet, as FindLight builds the mask from it for the next
    // stage.
    lightLayer = layerName;
    if (m_MainLight) m_MainLight->cullingMask = StageLightMask(lightLayer);
}

void XGUIAvatar::UpdateWater() {
    if (!m_SceneSceneNode) return;
    // The whole stage is moved to the UI layer first and the water gets its own layer afterwards;
    // the other order would overwrite the water's layer.
    EngineExtension::SetLayer(m_SceneSceneNode->GetTransform(), kUIModelLayer, true);
    engine::Water* water = m_SceneSceneNode->GetComponentInChildren<engine::Water>();
    if (!water) return;
    water->fog = false;
    if (const int layer = engine::Layers::Find("Water"); layer >= 0)
        water->GetNode().SetLayer(layer);
    // The water mirrors the avatar and its stage alone, never the world far below.
    int layers = 0;
    // Layers at 8 and 9 would give 256 | 512 = 768. A name without a layer adds no bit.
    for (const char* name : {kUIModelLayer, "ShadowsCast"}) {
        if (const int layer = engine::Layers::Find(name); layer >= 0)
            layers |= engine::ShiftLeft(1, layer);
    }
    water->reflectLayers = layers;
    water->refractLayers = layers;
}

std::string XGUIAvatar::StageSceneName() const {
    // Cuts at the first dot: "Hall.prefab" gives "Hall". Without a dot, find returns npos and
    // substr keeps the whole name.
    return m_SceneAssetName.substr(0, m_SceneAssetName.find('.'));
}

// A partType of -1 means all parts. A single part takes the stage's profile outright, while the
// pass over all parts skips those with a backlight of their own for this scene. For a single part,
// true means that the stage has a profile and there is an avatar, even if that part is absent.
bool XGUIAvatar::ApplySceneBacklight(int partType) {
    const Ref<DiffuseData> profile =
        m_SceneSceneNode ? m_SceneSceneNode->GetComponent<DiffuseData>() : nullptr;
    if (!profile || !m_XAvatar) return false;
    if (partType != -1) {
        if (const auto part = m_XAvatar->GetPart(partType)) part->SetBacklight(profile);
        return true;
    }
    const auto parts = m_XAvatar->GetAvatarParts();
    if (!parts) return false;
    const std::string sceneName = StageSceneName();
    for (const auto& [type, part] : *parts) {
        if (part && !part->HasBacklight(sceneName)) part->SetBacklight(profile);
    }
    return true;
}

void XGUIAvatar::ApplyBacklight(const std::string& sceneName, int partType) {
    if (!m_XAvatar) return;
    if (partType != -1) {
        if (const auto part = m_XAvatar->GetPart(partType)) part->ApplyBacklight(sceneName);
        return;
    }
    if (const auto parts = m_XAvatar->GetAvatarParts()) {
        for (const auto& [type, part] : *parts) {
            if (part) part->ApplyBacklight(sceneName);
        }
    }
}

// With false it drops the stage alone, between two stages; with true it also forgets the requested
// name and the background.
void XGUIAvatar::ClearScene(bool all) {
    m_ArtAvatarTs = nullptr;
    m_MainLight = nullptr;
    m_ShadowsPlane = nullptr;
    // The stage may go back to the pool, so the sprite here and the camera's target below are
    // detached first; otherwise the pooled stage would keep hold of them.
    if (m_BackgroundSpriteRenderer) m_BackgroundSpriteRenderer->sprite = nullptr;
    m_BackgroundSpriteRenderer = nullptr;
    if (m_Camera) {
        m_Camera->target = nullptr;
        m_Camera->GetNode().SetActive(false);
    }
    m_Camera = nullptr;
    m_Bounds = nullptr;
    if (const Ref<SceneNode> stage = std::exchange(m_SceneSceneNode, nullptr)) {
        SceneNodePool* pool = ScenePool();
        pool ? pool->Release(stage, m_CurSceneAssetName) : AssetUtility::DestroyAsset(stage);
    }
    m_CurSceneAssetName.clear();
    if (!all) return;
    m_BackgroundSprite = nullptr;
    m_SceneAssetName.clear();
    isSceneLoadComplete = false;
    // Makes a load that is still waiting outdated, so it can't place a stage after the clear.
    ++m_SceneRequest;
    if (const Ref<XImage> image = std::exchange(m_BackgroundXImage, nullptr)) {
        image->onComplete.RemoveAll(this);
    }
}

void XGUIAvatar::Clear() {
    if (m_PresetLoader) m_PresetLoader->Clear();
    for (const auto& [name, loader] : m_PresetLoaders) {
        if (loader) loader->Clear();
    }
    m_PresetLoaders.clear();
    // A size of 0 gives the texture back. This comes before ClearScene, while m_Camera is still
    // set.
    GetRenderTexture(0, 0);
    ClearScene(true);
    ClearAvatar();
    // Stopping the routines also stops a pending EnableTouchesLater, so RestoreTouches follows to
    // end the image's wait at once.
    StopAllRoutines();
    RestoreTouches();
    lightLayer.clear();
}

}  // namespace xgame::XGUI
