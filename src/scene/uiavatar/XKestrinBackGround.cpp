/*
 * Shows a 3D scene under a root node of its own, flies a camera into it and then lets the user
 * turn the view and tap objects. Open takes the scene from the pool or loads it; both ways meet in
 * SetUpScene, which prepares the camera rig and starts the flight through SetUpCamera. When the
 * flight ends, OnFlownIn connects dragging. Close undoes this at any stage, including during a
 * load or flight, and hands the scene back. Fog is a global switch, turned off by Open and on by
 * Close.
 */
#include "scene/uiavatar/XKestrinBackGround.h"

#include <algorithm>
#include <limits>

#include "assets/AssetInternalLoader.h"
#include "assets/AssetUtility.h"
#include "assets/pools/GopManager.h"
#include "assets/pools/SceneNodePool.h"
#include "core/nodes/XCamera.h"
#include "engine/base/Log.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Fog.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SceneNode.h"
#include "scene/camera/MMOCamera.h"
#include "scene/camera/MMOCameraRotate.h"
#include "ui/widgets/input/XTouchClick.h"
#include "ui/widgets/input/XTouchDrag.h"

namespace xgame::XGUI {

using AssetManagement::AssetInternalLoader;
using AssetManagement::AssetUtility;
using engine::Ref;
using engine::SceneNode;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kPivotHeight = 3.5f;
constexpr float kPivotTime = 0.5f;
// The same yaw as the default endRotate, so with that default the flight ends at the angle given
// to the rig's controls.
constexpr float kStartYaw = -33;
constexpr float kStartPitch = 10;
constexpr float kStartDistance = 15;
constexpr float kOrbitSpeed = 10;

// Gives null when there is no pool manager. Open then loads the scene and Close destroys it.
SceneNodePool* ScenePool() {
    GopManager* pools = GopManager::Instance();
    return pools ? pools->TryGet(GopManager::GUIAvatarScene) : nullptr;
}

}  // namespace

void XKestrinBackGround::Describe(engine::TypeBuilder<XKestrinBackGround>& type) {
    using K = XKestrinBackGround;
    // Scripts that call "OnDestroy" reach Dispose, and so Close as well.
    type.StoredField<&K::startLocalPosition>("startLocalPosition")
        .StoredField<&K::endLocalPosition>("endLocalPosition")
        .StoredField<&K::startRoate>("startRoate")
        .StoredField<&K::endRotate>("endRotate")
        .StoredField<&K::cameraPos>("cameraPos")
        .StoredField<&K::animTime>("animTime")
        .StoredField<&K::sceneName>("sceneName")
        .Field<&K::onClick>("onClick")
        .Field<&K::loadFinish>("loadFinish")
        .Property<&K::GetRootObj>("rootObj")
        .Property<&K::GetSceneObj>("sceneObj")
        .Property<&K::GetBirthTrans>("birthTrans")
        .Property<&K::GetCamera>("mmo_camera")
        .Property<&K::IsOpen>("isOpen")
        .Method<&K::Open>("open")
        .Method<&K::Close>("close")
        .Method<&K::Dispose>("OnDestroy");
}

void XKestrinBackGround::OnStart() {
    EnsureRoot();
    // The drag widget is only looked up here; its listener comes and goes with each opening. The
    // tap listener stays, and OnTap does nothing while there is no rig.
    m_TouchDrag = GetNode().GetComponent<XTouchDrag>();
    if (auto* click = GetNode().GetComponent<XTouchClick>()) {
        click->onClick.Add(this, &XKestrinBackGround::OnTap);
    }
}

// Called again from SetUpScene, since Open may come before OnStart or after Dispose has removed
// the root.
void XKestrinBackGround::EnsureRoot() {
    if (m_RootObj) return;
    m_RootObj = SceneNode::Create(kRootName);
    // The root outlives scene changes, so it stays until Dispose destroys it.
    m_RootObj->KeepAcrossLoads();
    m_RootObj->GetTransform().SetPosition(kRootPosition);
}

void XKestrinBackGround::OnDestroy() {
    Dispose();
}

void XKestrinBackGround::Dispose() {
    // Comes first so that the scene is handed to the pool or destroyed by its own route before the
    // root above it goes.
    Close();
    onClick.Clear();
    loadFinish.Clear();
    if (const Ref<SceneNode> root = std::exchange(m_RootObj, nullptr)) engine::Destroy(root);
}

void XKestrinBackGround::Open() {
    // A second opening would leave the first scene behind, out of the pool.
    if (m_IsOpen) return;
    // Stays set if the load fails, so another attempt needs Close first.
    m_IsOpen = true;
    engine::Fog::s_Enabled = false;
    SceneNodePool* pool = ScenePool();
    if (pool && pool->ContainsKey(sceneName)) return SetUpScene(pool->Get(sceneName));
    // The handle is kept so that LoadDone can recognise its own load and Close can detach from it.
    m_Loader = AssetUtility::LoadAsset<SceneNode>(sceneName);
    if (m_Loader) m_Loader->onComplete.Add(this, &XKestrinBackGround::LoadDone);
}

void XKestrinBackGround::LoadDone(AssetInternalLoader& load) {
    // Another listener of the same load may have closed this background meanwhile.
    if (&load != m_Loader.get()) return;
    load.onComplete.RemoveAll(this);
    // Cleared before the scene is set up, so a Close called from a loadFinish listener finds no
    // load to detach.
    m_Loader = nullptr;
    if (!m_IsOpen || !load.GetError().empty()) return;
    SetUpScene(load.Instantiate<SceneNode>(nullptr));
}

void XKestrinBackGround::SetUpScene(const Ref<SceneNode>& scene) {
    if (!scene) return;
    EnsureRoot();
    m_SceneObj = scene;
    MMOCamera* rig = scene->GetComponentInChildren<MMOCamera>(true);
    if (!rig) {
        rig = MMOCamera::CreateCamera();
        // A new rig becomes part of the scene and goes to the pool with it, where a later opening
        // can find it instead of creating another.
        rig->GetTransform().SetParent(&scene->GetTransform(), true);
    }
    m_MMOCamera = rig;
    if (engine::Camera* camera = rig->GetCamera()) {
        camera->SetEnabled(false);
        camera->depth = 1;
    }
    m_CameraRotate = rig->GetNode().GetComponent<MMOCameraRotate>();
    if (!m_CameraRotate) m_CameraRotate = &rig->GetNode().AddComponent<MMOCameraRotate>();
    m_CameraRotate->xSpeed = kOrbitSpeed;
    m_CameraRotate->ySpeed = 0;
    // Orbiting stays off during the flight, or it would compete with the tweens for the same rig.
    // OnFlownIn turns it on.
    m_CameraRotate->SetEnabled(false);

    Transform& transform = scene->GetTransform();
    transform.SetParent(&m_RootObj->GetTransform(), true);
    scene->SetActive(true);
    // Puts the scene exactly at the root, wherever it stood before joining it.
    transform.SetLocalPosition(Vector3::Zero());
    // Reset first, as a scene without the node must not keep an earlier one. Only direct children
    // are searched, and the first match wins.
    m_BirthTrans = nullptr;
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        if (transform.GetChild(i).GetNode().GetName() == "avatar_pos") {
            m_BirthTrans = &transform.GetChild(i);
            break;
        }
    }
    SetUpCamera();
    // Listeners run when the flight has started, not when it has ended, and can already read the
    // scene, camera and birth node.
    loadFinish(*scene);
}

void XKestrinBackGround::SetUpCamera() {
    MMOCamera& rig = *m_MMOCamera;
    rig.GetNode().SetActive(true);
    rig.moveCamera = false;
    rig.SetLimits(-90, {0, 100}, {-20, 60}, {-360, 360});
    rig.SetPivot(0, kPivotHeight, 0, true, kPivotTime);
    rig.SetControllValues(kStartYaw, kStartPitch, kStartDistance);
    if (engine::Camera* camera = rig.GetCamera()) {
        camera->SetEnabled(true);
        Transform& node = camera->GetTransform();
        // The camera gets a fixed offset inside the rig, so the flight itself moves only the rig.
        node.SetLocalPosition(cameraPos);
        node.SetLocalRotation(engine::Quaternion::Identity());
    }
    Transform& transform = rig.GetTransform();
    transform.SetLocalPosition(startLocalPosition);
    transform.SetLocalEulerAngles(startRoate);
    engine::TransformTweens::LocalMove(transform, endLocalPosition, animTime);
    // Both tweens last animTime, so the end of the rotation stands for the end of the whole
    // flight.
    engine::TransformTweens::LocalRotate(transform, endRotate, animTime)
        ->OnComplete(engine::Callback<void()>(this, &XKestrinBackGround::OnFlownIn));
}

void XKestrinBackGround::OnFlownIn() {
    if (!m_MMOCamera) return;
    // The target is null when the scene has no "avatar_pos" child.
    m_MMOCamera->SetTarget(m_BirthTrans.Get());
    if (m_TouchDrag) m_TouchDrag->onDrag.Add(this, &XKestrinBackGround::OnDrag);
    if (m_CameraRotate) m_CameraRotate->SetEnabled(true);
}

void XKestrinBackGround::OnDrag(engine::PointerEvent& event) {
    // Drags that arrive after `close` find no rig.
    if (!m_MMOCamera) return;
    // Limiting each step keeps a fast swipe from spinning the view. A delta of (200, 40) becomes
    // 80 and -40, which turns the rig by 16 and -5.
    const float dx = std::clamp(event.delta.x, -kDragLimit, kDragLimit);
    const float dy = std::clamp(-event.delta.y, -kDragLimit, kDragLimit);
    m_MMOCamera->SimpleControll(dx / 5, dy * 0.125f, 0);
}

void XKestrinBackGround::OnTap(engine::PointerEvent& event) {
    engine::Camera* camera = m_MMOCamera ? m_MMOCamera->GetCamera() : nullptr;
    const Ref<engine::Camera> gui = XCamera::GetGuiCamera();
    if (!camera || !gui) return;
    // The tap is in the UI camera's screen space. Going through viewport coordinates carries it to
    // the matching point of the background camera, whose ray then picks the object.
    const Vector3 viewport = gui->ScreenToViewportPoint({event.position.x, event.position.y, 0});
    const engine::Ray ray = camera->ScreenPointToRay(camera->ViewportToScreenPoint(viewport));
    engine::RaycastHit hit;
    if (!engine::Physics::RaycastAlong(ray, hit, std::numeric_limits<float>::infinity(),
                                       engine::Physics::kAllLayers) ||
        !hit.collider) {
        return;
    }
    Transform& hitTransform = hit.collider->GetTransform();
    onClick(hitTransform);
    engine::LogInfo(hitTransform.GetNode().GetName());
}

// Can be called repeatedly or without Open, since each reference is taken out and cleared before
// use.
void XKestrinBackGround::Close() {
    m_IsOpen = false;
    if (const auto loader = std::exchange(m_Loader, nullptr)) loader->onComplete.RemoveAll(this);
    if (const Ref<MMOCamera> rig = std::exchange(m_MMOCamera, nullptr)) {
        // m_MMOCamera is already null here, so OnFlownIn would return at once if it still ran.
        engine::Tweens::Kill(&rig->GetTransform());
        rig->GetNode().SetActive(false);
        rig->SetTarget(nullptr);
    }
    // Pairs with the Add in OnFlownIn. Without it, a second opening would apply every drag twice.
    if (m_TouchDrag) m_TouchDrag->onDrag.RemoveAll(this);
    if (const Ref<MMOCameraRotate> orbit = std::exchange(m_CameraRotate, nullptr)) {
        orbit->SetEnabled(false);
    }
    if (const Ref<SceneNode> scene = std::exchange(m_SceneObj, nullptr)) {
        SceneNodePool* pool = ScenePool();
        // The scene is filed under the current sceneName, so that field must not change between
        // Open and Close.
        pool ? pool->Release(scene, sceneName) : AssetUtility::DestroyAsset(scene);
    }
    m_BirthTrans = nullptr;
    engine::Fog::s_Enabled = true;
}

}  // namespace xgame::XGUI
