/*
 * Runs showcases that dress avatars, place them on a stage and render them through a camera into a
 * UI image's texture. Get and Release lend showcases through a pool and list those in use in
 * s_XGUIAvatars, whose order Restack turns into stage heights. Dress adds parts; when a skeleton
 * arrives, OnSkeletonChange places the body and reports the part. The placement and render updates
 * return early while a piece they need is absent, so setters may run before it exists.
 */
#include "scene/uiavatar/XGUIAvatar.h"

#include <algorithm>

#include "assets/AssetUtility.h"
#include "assets/PresetLoader.h"
#include "assets/pools/GopManager.h"
#include "assets/pools/SceneNodePool.h"
#include "core/nodes/EngineExtension.h"
#include "engine/base/Numbers.h"
#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Layers.h"
#include "engine/world/SceneNode.h"
#include "scene/avatar/XAvatar.h"
#include "scene/avatar/XAvatarPart.h"
#include "scene/dressing/BoundsObject.h"
#include "scene/looks/DiffuseData.h"
#include "scene/shadows/XProjShadow.h"
#include "ui/startup/CameraNotFog.h"
#include "ui/views/XImage.h"
#include "ui/widgets/input/XTouchRotTarget.h"
#include "ui/widgets/tweens/XAlphaFade.h"

namespace xgame::XGUI {

using engine::Ref;
using engine::SceneNode;
using engine::Transform;
using engine::Vector3;

namespace {

// A vector counts as unset only when all three components hold the marker; one with a single
// marker component is used as it stands.
bool IsNotSet(Vector3 value) {
    return value.x == XGUIAvatar::kNotSet && value.y == XGUIAvatar::kNotSet &&
           value.z == XGUIAvatar::kNotSet;
}

Ref<Transform> MakeChild(const char* name, Transform& parent) {
    Ref<SceneNode> node = SceneNode::Create(name, &parent);
    Transform& transform = node->GetTransform();
    transform.SetLocalPosition(Vector3::Zero());
    transform.SetLocalRotation(engine::Quaternion::Identity());
    transform.SetLocalScale(Vector3::One());
    return &transform;
}

// Null both when there is no pool manager and when it has no pool of that name, so callers need a
// single check.
SceneNodePool* Pool(const char* name) {
    GopManager* pools = GopManager::Instance();
    return pools ? pools->TryGet(name) : nullptr;
}

}  // namespace

Ref<Transform> XGUIAvatar::GetRoot() {
    if (!s_GUIAvatarRoot) {
        Ref<SceneNode> root = SceneNode::Create("XGUIAvatar");
        // Made on first demand and kept over scene loads, so the showcases below it are not lost
        // with a scene.
        root->KeepAcrossLoads();
        s_GUIAvatarRoot = &root->GetTransform();
    }
    return s_GUIAvatarRoot;
}

Ref<XGUIAvatar> XGUIAvatar::Get() {
    Ref<Transform> root = GetRoot();
    Ref<SceneNode> node;
    if (SceneNodePool* pool = Pool(GopManager::GUIAvatarRoot)) node = pool->Get("");
    // A pooled node is of use only if it still carries the component. Otherwise it is destroyed
    // below and a new node takes its place.
    Ref<XGUIAvatar> avatar = node ? node->GetComponent<XGUIAvatar>() : nullptr;
    if (avatar) {
        node->SetActive(true);
        node->GetTransform().SetParent(root.Get(), false);
    } else {
        if (node) engine::Destroy(node);
        node = SceneNode::Create("", root.Get());
        // The name is given after creation because it contains the instance id, which exists only
        // once the node does.
        node->SetName("UIAvatar-" + std::to_string(node->GetInstanceID()));
        avatar = &node->AddComponent<XGUIAvatar>();
    }
    // A showcase joins at the end of the list, so Restack places its stage above those of
    // showcases taken earlier.
    s_XGUIAvatars.push_back(avatar);
    return avatar;
}

void XGUIAvatar::Release(const Ref<XGUIAvatar>& avatar) {
    // A showcase given back twice would be parked twice and later handed to two views.
    const auto found = std::ranges::find(s_XGUIAvatars, avatar);
    if (!avatar || found == s_XGUIAvatars.end()) return;
    avatar->Clear();
    SceneNodePool* pool = Pool(GopManager::GUIAvatarRoot);
    if (!pool) return;
    pool->Release(&avatar->GetNode(), "");
    std::erase(s_XGUIAvatars, avatar);
    // Closes the gap in height that the returned showcase leaves.
    Restack();
}

void XGUIAvatar::ReCalcAvatarBounds() {
    Restack();
}

void XGUIAvatar::Restack() {
    // Dead references go first, because the loop below reads through every entry.
    std::erase_if(s_XGUIAvatars, [](const Ref<XGUIAvatar>& avatar) { return !avatar; });
    float y = 0;
    for (const Ref<XGUIAvatar>& avatar : s_XGUIAvatars) {
        // A showcase without a scene keeps its position and takes up no height.
        if (!avatar->m_SceneSceneNode) continue;
        avatar->GetTransform().SetPosition({kStageX, y, 0});
        // With bounds 4 and 6 high, the first stage stands at 0, the second at 4 + kStageGap and a
        // third at 10 + 2 × kStageGap. Missing bounds count as height 0, so only the gap separates
        // that stage from the next.
        const float height = avatar->m_Bounds ? avatar->m_Bounds->bounds.Size().y : 0;
        y += height + kStageGap;
    }
}

void XGUIAvatar::OnWake() {
    Transform& own = GetTransform();
    // The nodes nest as AvatarMove, XAvatar, Pivot. Placement is written to XAvatar and the bone
    // correction to Pivot, so neither overwrites the other. Extra avatars hang beside Pivot: they
    // follow the placement but not the correction.
    m_SceneRoot = MakeChild("SceneRoot", own);
    m_AvatarMove = MakeChild("AvatarMove", own);
    m_AvatarTs = MakeChild("XAvatar", *m_AvatarMove);
    m_PivotTs = MakeChild("Pivot", *m_AvatarTs);
    m_XAvatar = MakeAvatar(*m_PivotTs);
    // A half turn about the vertical, so local x and z of everything in the showcase run opposite
    // to those of its parent.
    own.SetLocalEulerAngles({0, 180, 0});
}

void XGUIAvatar::OnDestroy() {
    // Listeners are dropped first, so that the rest of the teardown cannot call them.
    onSceneLoadFinish.Clear();
    onPartLoadDone.Clear();
    m_XAvatarDic.reset();
    StopAllRoutines();
    // The routine that would have given the image its touches back has just been stopped, so it is
    // done here.
    RestoreTouches();
    std::erase(s_XGUIAvatars, Ref<XGUIAvatar>(this));
}

Ref<XAvatar> XGUIAvatar::MakeAvatar(Transform& node) {
    XAvatar& avatar = node.GetNode().AddComponent<XAvatar>();
    avatar.isUI = true;
    avatar.SetCastShadow(m_IsShadows);
    avatar.onSkeletonChange.Add(this, &XGUIAvatar::OnSkeletonChange);
    return &avatar;
}

// Lists the main avatar first, then the extra ones by ascending index, leaving out empty
// references. The list is a copy, so a caller may change the dictionary while walking it.
std::vector<Ref<XAvatar>> XGUIAvatar::Avatars() const {
    std::vector<Ref<XAvatar>> avatars;
    if (m_XAvatar) avatars.push_back(m_XAvatar);
    if (!m_XAvatarDic) return avatars;
    for (const auto& [index, avatar] : *m_XAvatarDic) {
        if (avatar) avatars.push_back(avatar);
    }
    return avatars;
}

const std::map<int, Ref<XAvatar>>* XGUIAvatar::GetXAvatarDic() const {
    // Null until the first extra avatar is asked for, which differs from a dictionary that exists
    // but is empty.
    return m_XAvatarDic ? &*m_XAvatarDic : nullptr;
}

// Parts and animations.

void XGUIAvatar::SetAvatarInfo(const AvatarPartInfo& info) {
    Dress(m_XAvatar, info);
}

void XGUIAvatar::SetOtherAvatarInfo(const AvatarPartInfo& info) {
    // The part type doubles as the index of the extra avatar. OnSeparatePart relies on this: it
    // looks up the avatar and the part in it by the same number.
    Dress(CreateOtherAvatar(info.partType), info);
}

void XGUIAvatar::Dress(const Ref<XAvatar>& avatar, const AvatarPartInfo& info) {
    // A new part stands as it was made, not half turned by the last drag.
    if (m_XTouchRotTarget && m_XTouchRotTarget->target) {
        engine::Tweens::Kill(m_XTouchRotTarget->target);
    }
    if (!avatar) return;
    const auto part = avatar->AddPart(info.partType, info.sklAssetName, info.meshAssetName,
                                      info.attachPartType, info.attachBoneName);
    if (part) GiveAnimations(*part);
}

Ref<XAvatar> XGUIAvatar::CreateOtherAvatar(int index) {
    if (!m_XAvatarDic) m_XAvatarDic.emplace();
    // The lookup inserts an empty slot for a new index, and the assignment through the reference
    // fills it. A slot whose avatar is gone is filled again in the same way.
    Ref<XAvatar>& slot = (*m_XAvatarDic)[index];
    if (!slot) {
        slot = MakeAvatar(*MakeChild(("XAvatar" + std::to_string(index)).c_str(), *m_AvatarTs));
        slot->isRevGlobalQualityEff = false;
    }
    // SetPartScale falls back to this avatar when the main one lacks the part.
    tempAvatar = slot;
    return slot;
}

void XGUIAvatar::SetNoBones(bool noBones) {
    for (const Ref<XAvatar>& avatar : Avatars()) avatar->noBones = noBones;
}

void XGUIAvatar::SetAnimations2(int partType, std::optional<Names> names) {
    // An empty optional is stored too and is not the same as no entry: it keeps the part from
    // getting the shared names. The entry is read when a part is dressed.
    m_PartAnims[partType] = std::move(names);
}

void XGUIAvatar::GiveAnimations(XAvatarPart& part) const {
    const auto own = m_PartAnims.find(part.GetPartType());
    // If part 3 has an entry without names and part 4 has no entry, part 3 gets no animations and
    // part 4 gets m_ActionNames.
    const std::optional<Names>& names = own != m_PartAnims.end() ? own->second : m_ActionNames;
    if (!names || names->empty()) return;
    part.SetAnimatorControllerAssetName(kControllerAsset);
    part.SetActionNames(names);
}

void XGUIAvatar::PlayAnim(int number, int partType, const std::string& setType,
                          const std::string& triggerName) {
    const auto part = m_XAvatar ? m_XAvatar->GetPart(partType) : nullptr;
    if (!part) return;
    // Numbers outside the range go to its nearest end: 0 plays motion_1 and 7 plays motion_4.
    part->PlayAnim("motion_" + std::to_string(std::clamp(number, 1, 4)), setType, triggerName);
}

void XGUIAvatar::ClearAvatar() {
    // The avatars are emptied but keep their slots, so CreateOtherAvatar hands out the same ones
    // afterwards.
    for (const Ref<XAvatar>& avatar : Avatars()) {
        if (avatar) avatar->Clear();
    }
}

void XGUIAvatar::SetPartScale(int partType, float scale) {
    if (!m_XAvatar) return;
    const Vector3 before = m_AvatarTs->GetLocalScale();
    // The placement's scale is taken out while the part is measured against the showcase, and put
    // back at the end. With a placement scale of 2 and a requested scale of 1.5, the part ends at
    // 3 relative to the showcase.
    m_AvatarTs->SetLocalScale(Vector3::One());
    auto part = m_XAvatar->GetPart(partType);
    if (!part && tempAvatar) part = tempAvatar->GetPart(partType);
    if (const Ref<Transform> skeleton = part ? part->GetTransformSkeleton() : nullptr) {
        Transform* parent = skeleton->GetParent();
        // Directly under the showcase, the local scale is free of the scales of the nodes between.
        // Moving back with the world placement kept preserves the result.
        skeleton->SetParent(&GetTransform(), true);
        skeleton->SetLocalScale({scale, scale, scale});
        skeleton->SetParent(parent, true);
    }
    m_AvatarTs->SetLocalScale(before);
}

// Moves an extra avatar to the bone that its part names on the main avatar. Any missing link in
// that chain, from the extra avatar to the bone, leaves it where it is. Only the position is set,
// and only once per call, so the extra avatar does not follow the bone afterwards.
void XGUIAvatar::OnSeparatePart(int partType) {
    if (!m_XAvatarDic || !m_XAvatar) return;
    const auto extra = m_XAvatarDic->find(partType);
    if (extra == m_XAvatarDic->end() || !extra->second) return;
    const auto part = extra->second->GetPart(partType);
    if (!part || !part->GetTransformSkeleton()) return;
    const auto host = m_XAvatar->GetPart(part->GetAttachPartType());
    const Ref<Transform> hostSkeleton = host ? host->GetTransformSkeleton() : nullptr;
    if (!hostSkeleton || !host->GetAllBones() || part->GetAttachBoneName().empty()) return;
    const Ref<Transform> bone = host->GetBone(part->GetAttachBoneName());
    if (!bone) return;
    Transform& extraNode = extra->second->GetTransform();
    // The bone's position is taken into the host skeleton's space and added to the main avatar's
    // local position. Both avatars' nodes share one parent, so the sum can serve as the extra
    // one's local position.
    extraNode.SetLocalPosition(m_XAvatar->GetTransform().GetLocalPosition() +
                               hostSkeleton->InverseTransformPoint(bone->GetPosition()));
}

void XGUIAvatar::CreateEffect(const std::string& assetName, Vector3 scale, Vector3 offset,
                              Vector3 rotation, bool replace) {
    Ref<PresetLoader> loader;
    // With replace, one shared loader takes each new asset in turn. Without it, each asset name
    // has its own loader, so different effects stand side by side and a repeated name updates its
    // own.
    if (replace) {
        if (!m_PresetLoader) m_PresetLoader = &m_AvatarTs->GetNode().AddComponent<PresetLoader>();
        loader = m_PresetLoader;
    } else if (const auto found = m_PresetLoaders.find(assetName);
               found != m_PresetLoaders.end() && found->second) {
        loader = found->second;
    } else {
        loader = &m_AvatarMove->GetNode().AddComponent<PresetLoader>();
        m_PresetLoaders.insert_or_assign(assetName, loader);
    }
    // The placement is written before the asset name, so it is already in place when the loader
    // learns what to load.
    loader->presetScale = scale;
    loader->presetPosition = offset;
    loader->presetRotation = rotation;
    loader->SetAssetName(assetName);
}

void XGUIAvatar::OnSkeletonChange(PartPtr part) {
    if (!part || !part->GetTransformSkeleton()) return;
    const int type = part->GetPartType();
    // UpdateUIBoneTransform reads its bones from the body part, so other parts do not affect the
    // placement.
    if (type == kBodyPart) {
        UpdateAvatarTransform();
        UpdateUIBoneTransform();
    }
    // Reported after the placement, so that a listener finds the body where it belongs.
    onPartLoadDone(type);
    if (m_SceneAssetName.empty()) return;
    // The part's own backlight for this stage comes first; the scene's is used when the part
    // reports that it applied none.
    if (!part->ApplyBacklight(StageSceneName())) ApplySceneBacklight(type);
}

// Placement.

void XGUIAvatar::SetAvatarTransform(Vector3 position, Vector3 rotation, Vector3 scale) {
    m_UIPosistion = position;
    m_UIRotation = rotation;
    m_UIScale = scale;
    UpdateAvatarTransform();
}

void XGUIAvatar::SetUIPosistion(Vector3 value) {
    m_UIPosistion = value;
    UpdateAvatarTransform();
}

void XGUIAvatar::SetUIRotation(Vector3 value) {
    m_UIRotation = value;
    UpdateAvatarTransform();
}

void XGUIAvatar::SetUIScale(Vector3 value) {
    m_UIScale = value;
    UpdateAvatarTransform();
}

void XGUIAvatar::SetArtAvatarTs(const Ref<Transform>& anchor) {
    m_ArtAvatarTs = anchor;
    // A null anchor is remembered but moves nothing; the avatar stays where it last stood.
    if (anchor) UpdateAvatarTransform();
}

void XGUIAvatar::UpdateAvatarTransform() {
    // Without an anchor even explicit values are not applied. They wait in their fields until
    // SetArtAvatarTs brings one.
    if (!m_ArtAvatarTs || !m_AvatarTs) return;
    const Transform& anchor = *m_ArtAvatarTs;
    // Position, rotation and scale fall back separately: with only m_UIRotation set, the position
    // and the scale still come from the anchor. The anchor's position is converted from world
    // space, while an explicit one is already local.
    m_AvatarTs->SetLocalPosition(IsNotSet(m_UIPosistion)
                                     ? GetTransform().InverseTransformPoint(anchor.GetPosition())
                                     : m_UIPosistion);
    m_AvatarTs->SetLocalEulerAngles(IsNotSet(m_UIRotation) ? anchor.GetLocalEulerAngles()
                                                           : m_UIRotation);
    if (!iscombination) {
        m_AvatarTs->SetLocalScale(IsNotSet(m_UIScale) ? anchor.GetLocalScale() : m_UIScale);
    }
    // The showcases share this one GUI shadow, so the one placed last becomes its centre.
    if (const Ref<XProjShadow> shadow = XProjShadow::GetGui()) shadow->centerTransform = m_AvatarTs;
    // Dragging turns the pivot. SetRawImage and SetTouchRot leave the target empty, and it is
    // filled here.
    if (m_XTouchRotTarget) m_XTouchRotTarget->target = m_PivotTs;
    UpdateShadowPlane();
}

void XGUIAvatar::SetUISpeciallyBoneName(const std::optional<std::string>& name) {
    // No name and an empty name mean the same: both end the special bone, and the ordinary one
    // applies again.
    if (name.value_or("") == m_UISpeciallyBoneName) return;
    m_UISpeciallyBoneName = name.value_or("");
    UpdateUIBoneTransform();
}

void XGUIAvatar::UpdateUIBoneTransform() {
    // An empty m_UIBoneName switches the whole step off, even when a special bone is named.
    if (m_UIBoneName.empty() || !m_PivotTs) return;
    const auto body = m_XAvatar ? m_XAvatar->GetPart(kBodyPart) : nullptr;
    Ref<Transform> bone;
    if (body && !m_UISpeciallyBoneName.empty()) bone = body->GetBone(m_UISpeciallyBoneName);
    // The ordinary bone also steps in when the special one is not found in the body. With neither,
    // the pivot returns to its neutral transform.
    if (body && !bone) bone = body->GetBone(m_UIBoneName);
    m_PivotTs->SetLocalPosition(bone ? bone->GetLocalPosition() : Vector3::Zero());
    m_PivotTs->SetLocalEulerAngles(bone ? bone->GetLocalEulerAngles() : Vector3::Zero());
    m_PivotTs->SetLocalScale(bone && !iscombination ? bone->GetLocalScale() : Vector3::One());
    UpdateShadowPlane();
}

void XGUIAvatar::UpdateShadowPlane() {
    if (!m_ShadowsPlane || !m_SceneSceneNode || !m_PivotTs) return;
    EngineExtension::SetLayer(*m_ShadowsPlane, "ShadowsReceive", false);
    Vector3 local =
        m_SceneSceneNode->GetTransform().InverseTransformPoint(m_PivotTs->GetPosition());
    // Lowers the plane by half its height, so that its top lies level with the pivot. For a shape
    // of unit height scaled to 0.2 in y and a pivot at y = 1, the centre goes to 0.9 and the top
    // to 1.
    local.y -= m_ShadowsPlane->GetLocalScale().y / 2;
    m_ShadowsPlane->SetLocalPosition(local);
}

// Properties.

void XGUIAvatar::SetShadows(bool isShadows) {
    if (isShadows == m_IsShadows) return;
    m_IsShadows = isShadows;
    if (m_XAvatar) m_XAvatar->SetCastShadow(isShadows);
    if (m_ShadowsPlane) m_ShadowsPlane->GetNode().SetActive(isShadows);
}

void XGUIAvatar::SetCameraActive(bool active) {
    if (active == m_CameraActive) return;
    // Set before anything else, because UpdateRenderTexture reads it to decide whether the camera
    // goes on.
    m_CameraActive = active;
    if (m_Camera) {
        // A camera without a target gets its texture before its node is switched on.
        if (!m_Camera->target && active) UpdateRenderTexture();
        m_Camera->GetNode().SetActive(active);
    }
    if (m_MainLight) m_MainLight->SetEnabled(active);
    if (m_RawImage && m_RenderTexture) {
        m_RawImage->SetTexture(active ? m_RenderTexture : nullptr);
        engine::Color color = m_RawImage->GetColor();
        // The image stays transparent while there is no stage, so an empty picture does not show.
        color.a = active && m_SceneSceneNode ? 1 : 0;
        m_RawImage->SetColor(color);
    }
    if (m_XAvatar) m_XAvatar->SetCastShadow(active && m_IsShadows);
    const Ref<XProjShadow> shadow = XProjShadow::GetGui();
    if (!shadow) return;
    if (active) {
        shadow->centerTransform = m_AvatarTs;
    } else if (shadow->centerTransform == m_AvatarTs) {
        shadow->centerTransform = nullptr;
    }
}

void XGUIAvatar::SetTexDescriptor(engine::RenderTextureDescriptor descriptor) {
    using engine::RenderTextureFormat;
    const bool canHalf =
        engine::Device::Get().graphicsDeviceType != engine::GraphicsDeviceType::OpenGLES2 &&
        engine::RenderTexture::SupportsFormat(RenderTextureFormat::ARGBHalf);
    // A caller's choice of RGB565 is respected. Any other format becomes half-float where the
    // device can render it. The descriptor takes effect when the next texture is made.
    if (descriptor.colorFormat != RenderTextureFormat::RGB565 && canHalf) {
        descriptor.colorFormat = RenderTextureFormat::ARGBHalf;
    }
    m_TexDescriptor = descriptor;
}

void XGUIAvatar::SetRawImage(const Ref<engine::RawImage>& image) {
    // Binding the same image again keeps its texture and only starts the touch delay afresh.
    if (image == m_RawImage) {
        if (m_RawImage && delayRotateSecond > 0) DelayTouches();
        return;
    }
    if (m_RawImage) {
        engine::Color color = m_RawImage->GetColor();
        // The old image is hidden as well as stripped, since an image without a texture would
        // otherwise still be drawn in its plain colour.
        color.a = 0;
        m_RawImage->SetColor(color);
        m_RawImage->SetTexture(nullptr);
    }
    RestoreTouches();
    m_RawImage = image;
    if (image) {
        engine::Color color = image->GetColor();
        // The new image starts invisible; UpdateRenderTexture raises its alpha once there is a
        // stage to show.
        color.a = 0;
        image->SetColor(color);
        m_XTouchRotTarget = &EngineExtension::TryGetComponent<XTouchRotTarget>(image->GetNode());
        m_XTouchRotTarget->target = nullptr;
        // With the fade off and the group fully opaque, the image's own alpha alone decides
        // whether the picture shows.
        if (auto* fade = image->GetNode().GetComponent<XAlphaFade>()) fade->SetEnabled(false);
        if (auto* group = image->GetNode().GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    }
    UpdateRenderTexture();
}

void XGUIAvatar::SetTouchRot(const Ref<SceneNode>& surface) {
    if (surface == m_TouchRot) return;
    m_TouchRot = surface;
    if (!surface) return;
    // Takes the place of the target found on the image, so dragging works on this surface instead.
    // It stays without a target until the next UpdateAvatarTransform.
    m_XTouchRotTarget = &EngineExtension::TryGetComponent<XTouchRotTarget>(*surface);
    m_XTouchRotTarget->target = nullptr;
}

void XGUIAvatar::SetActiveBloomQuality(bool active) {
    m_ActiveBloomQuality = active;
    UpdateUIBloomQuality();
}

void XGUIAvatar::SetBackgroundSprite(const Ref<engine::Sprite>& sprite) {
    m_BackgroundSprite = sprite;
    UpdateBackgroundSprite();
}

void XGUIAvatar::SetBackgroundXImage(const Ref<XImage>& image) {
    if (m_BackgroundXImage && m_BackgroundXImage != image) {
        // Without this, a late load of the former image would still call the handler registered
        // here.
        m_BackgroundXImage->onComplete.RemoveAll(this);
    }
    m_BackgroundXImage = image;
    UpdateBackgroundSprite();
}

void XGUIAvatar::UpdateBackgroundSprite() {
    if (!m_BackgroundSpriteRenderer) return;
    // An XImage takes precedence over a plain sprite, which stays stored and shows again once the
    // XImage is removed.
    if (!m_BackgroundXImage) {
        m_BackgroundSpriteRenderer->sprite = m_BackgroundSprite;
        return;
    }
    m_BackgroundSpriteRenderer->sprite = m_BackgroundXImage->GetSprite();
    // The sprite is read now in case the image is already loaded, and again on completion.
    // Assigning the callback instead of adding to it keeps repeated updates from piling up
    // handlers. The handler checks both references because either may be gone by the time it runs.
    m_BackgroundXImage->onComplete = engine::Callback<void()>(this, [this] {
        if (m_BackgroundSpriteRenderer && m_BackgroundXImage) {
            m_BackgroundSpriteRenderer->sprite = m_BackgroundXImage->GetSprite();
        }
    });
}

// Render texture.

Ref<engine::RenderTexture> XGUIAvatar::GetRenderTexture(int width, int height) {
    // A request for the size already held returns the same texture. Another size releases it and
    // borrows a new one, and a width or height of 0 or less releases it and returns null.
    const bool fits = m_RenderTexture && m_RenderTexture->GetWidth() == width &&
                      m_RenderTexture->GetHeight() == height;
    if (m_RenderTexture && (!fits || width <= 0 || height <= 0)) {
        // The camera must let go of the texture before it returns to the pool, or it would draw
        // into one lent to somebody else.
        if (m_Camera && m_Camera->target == m_RenderTexture) m_Camera->target = nullptr;
        // The pool lends the texture out again: the image must not show another's picture.
        if (m_RawImage && m_RawImage->GetTexture() == m_RenderTexture) {
            m_RawImage->SetTexture(nullptr);
        }
        // The member is emptied in the same step, so the texture cannot be released twice.
        engine::RenderTexture::ReleaseTemporary(std::exchange(m_RenderTexture, nullptr));
    }
    if (width <= 0 || height <= 0) return nullptr;
    if (!m_RenderTexture) {
        engine::RenderTextureDescriptor descriptor = m_TexDescriptor;
        descriptor.width = width;
        descriptor.height = height;
        m_RenderTexture = engine::RenderTexture::GetTemporaryLike(descriptor);
    }
    return m_RenderTexture;
}

void XGUIAvatar::UpdateRenderTexture() {
    if (!m_RawImage) return;
    const engine::Rect rect = m_RawImage->GetTransform().GetRect();
    if (m_Camera) {
        // The camera is detached and switched off while the texture may change, so it does not
        // draw without its target.
        m_Camera->target = nullptr;
        m_Camera->GetNode().SetActive(false);
    }
    GetRenderTexture(engine::SaturateCast<int>(rect.width), engine::SaturateCast<int>(rect.height));
    if (m_Camera) {
        m_Camera->target = m_RenderTexture;
        m_Camera->GetNode().SetActive(m_CameraActive);
    }
    if (m_MainLight) m_MainLight->SetEnabled(m_CameraActive);
    m_RawImage->SetTexture(m_RenderTexture);
    // Only a fully transparent image is raised to opaque; a partial alpha set elsewhere is kept.
    if (m_SceneSceneNode && m_RawImage->GetColor().a == 0) {
        engine::Color color = m_RawImage->GetColor();
        color.a = 1;
        m_RawImage->SetColor(color);
    }
    if (delayRotateSecond > 0) DelayTouches();
}

void XGUIAvatar::DelayTouches() {
    // Gives touches back to an image still waiting from an earlier call before m_DelayedImage is
    // overwritten. Callers have already checked that m_RawImage is set.
    RestoreTouches();
    m_DelayedImage = m_RawImage;
    m_RawImage->SetRaycastTarget(false);
    // Each wait carries its own number. If wait 1 is followed by wait 2, the first wakes, finds 1
    // instead of 2 and does nothing, so the image stays closed for the full second wait.
    StartRoutine(EnableTouchesLater(delayRotateSecond, ++m_TouchDelay));
}

engine::Routine XGUIAvatar::EnableTouchesLater(int seconds, unsigned delay) {
    co_await engine::Seconds(static_cast<float>(seconds));
    // A later binding starts its own wait.
    if (delay == m_TouchDelay) RestoreTouches();
}

void XGUIAvatar::RestoreTouches() {
    // An image whose wait is cut short, by a new image or by clearing, would never take touches.
    if (const Ref<engine::RawImage> image = std::exchange(m_DelayedImage, nullptr)) {
        image->SetRaycastTarget(true);
    }
}

}  // namespace xgame::XGUI

namespace xgame::XGUI {

void AvatarPartInfo::Describe(engine::TypeBuilder<AvatarPartInfo>& type) {
    using I = AvatarPartInfo;
    // The constructor lets scripts create a description themselves and fill in its fields before
    // passing it to SetAvatarInfo.
    type.Constructor<>()
        .StoredField<&I::partType>("partType")
        .StoredField<&I::attachPartType>("attachPartType")
        .StoredField<&I::attachBoneName>("attachBoneName")
        .StoredField<&I::sklAssetName>("sklAssetName")
        .StoredField<&I::meshAssetName>("meshAssetName")
        .StoredField<&I::scale>("scale");
}

void XGUIAvatar::Describe(engine::TypeBuilder<XGUIAvatar>& type) {
    using A = XGUIAvatar;
    using engine::Vector3;
    // Scripts reach members by these strings, so a name such as "lightDirction" must keep its
    // spelling even though the C++ member differs. Properties with a getter alone cannot be
    // assigned. The casts pick between the GetRenderTexture overloads: the property reads the
    // texture held, while the method with a size may replace it.
    type.Function<&A::Get>("Get")
        .Function<&A::Release>("Release(avatar)")
        .Function<&A::ReCalcAvatarBounds>("ReCalcAvatarBounds")
        .Property<&A::s_XGUIAvatars>("s_XGUIAvatars")
        .Property<&A::GetRoot>("s_GUIAvatarRoot")
        .Field<&A::s_LightDirection>("lightDirction")
        .Field<&A::iscombination>("iscombination")
        .Field<&A::onSceneLoadFinish>("onSceneLoadFinish")
        .Field<&A::onPartLoadDone>("onPartLoadDone")
        .Field<&A::lightLayer>("lightLayer")
        .Field<&A::uiCfgName>("uiCfgName")
        .Field<&A::isSceneLoadComplete>("isSceneLoadComplete")
        .Field<&A::tempAvatar>("tempAvatar")
        .Property<&A::GetUIBoneName, &A::SetUIBoneName>("uiBoneName")
        .Property<&A::GetUISpeciallyBoneName, &A::SetUISpeciallyBoneName>("uiSpeciallyBoneName")
        .Field<&A::delayRotateSecond>("DelayRotateSecond")
        .Property<&A::IsShadows, &A::SetShadows>("isShadows")
        .Property<&A::GetXAvatar>("xAvatar")
        .Property<&A::GetAvatarTs>("avatarTs")
        .Property<&A::GetXAvatarDic>("xAvatarDic")
        .Property<&A::GetSceneRoot>("sceneRoot")
        .Property<[](A& a) -> Transform& { return a.GetTransform(); }>("CacheTransform")
        .Property<&A::GetUIPosistion, &A::SetUIPosistion>("uiPosistion")
        .Property<&A::GetUIRotation, &A::SetUIRotation>("uiRotation")
        .Property<&A::GetUIScale, &A::SetUIScale>("uiScale")
        .Property<static_cast<const Ref<engine::RenderTexture>& (A::*)() const>(
            &A::GetRenderTexture)>("renderTexture")
        .Property<&A::GetXTouchRotTarget>("xTouchRotTarget")
        .Property<&A::GetUICamera>("uiCamera")
        .Property<&A::GetTexDescriptor, &A::SetTexDescriptor>("texDescriptor")
        .Property<&A::GetArtAvatarTs, &A::SetArtAvatarTs>("artAvatarTs")
        .Property<&A::IsActiveBloomQuality, &A::SetActiveBloomQuality>("activeBloomQuality")
        .Property<&A::GetBloomParameter, &A::SetBloomParameter>("bloomParameter")
        .Property<&A::GetRawImage, &A::SetRawImage>("rawImage")
        .Property<&A::GetTouchRot, &A::SetTouchRot>("touchRot")
        .Property<&A::IsCameraActive, &A::SetCameraActive>("cameraActive")
        .Property<&A::GetBackgroundSprite, &A::SetBackgroundSprite>("backgroundSprite")
        .Property<&A::GetBackgroundXImage, &A::SetBackgroundXImage>("backgroundXImage")
        .Property<&A::GetAvatarMove>("avatarMove")
        .Property<&A::GetSceneAssetName, &A::SetSceneAssetName>("sceneAssetName")
        .Method<&A::SetAvatarInfo>("SetAvatarInfo(info)")
        .Method<&A::SetOtherAvatarInfo>("SetOtherAvatarInfo(info)")
        .Method<&A::CreateOtherAvatar>("CreateOtherAvatar(index)")
        .Method<&A::SetNoBones>("SetNoBones(noBones)")
        .Method<&A::SetAvatarTransform>("SetAvatarTransform(position, rotation, scale)")
        .Method<&A::UpdateAvatarTransform>("UpdateAvatarTransform")
        .Method<&A::UpdateUIBoneTransform>("UpdateUIBoneTransform")
        .Method<&A::UpdateUIBloomQuality>("UpdateUIBloomQuality")
        .Method<&A::UpdateWater>("UpdateWater")
        .Method<&A::UpdateLightLayer>("UpdateLightLayer(layerName)")
        .Method<&A::ApplySceneBacklight>("ApplySceneBacklight(partType)")
        .Method<&A::ApplyBacklight>("ApplyBacklight(sceneName, partType)")
        .Method<&A::OnSeparatePart>("OnSeparatePart(partType)")
        .Method<&A::SetPartScale>("SetPartScale(partType, scale)")
        .Method<&A::ClearAvatar>("ClearAvatar")
        .Method<&A::SetAnimations>("SetAnimations(names)")
        .Method<&A::SetAnimations2>("SetAnimations2(partType, names)")
        .Method<&A::CleanPartAnims>("CleanPartAnims")
        .Method<&A::PlayAnim>("PlayAnim(number, partType, setType, triggerName)")
        .Method<&A::CreateEffect>("CreateEffect(assetName, scale, offset, rotation, replace)")
        .Method<static_cast<Ref<engine::RenderTexture> (A::*)(int, int)>(&A::GetRenderTexture)>(
            "GetRenderTexture(width, height)")
        .Method<&A::Clear>("Clear");
}

}  // namespace xgame::XGUI
