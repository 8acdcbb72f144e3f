#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/Component.h"
#include "scene/effects/BloomParameter.h"
#include "scene/uiavatar/AvatarPartInfo.h"

namespace engine {
class Camera;
class Light;
class RawImage;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace xgame {
class BoundsObject;
class PresetLoader;
class XAvatar;
class XAvatarPart;
}  // namespace xgame

namespace xgame::XGUI {

class XImage;
class XTouchRotTarget;

/// An avatar shown in a view: a pooled 3D stage, loaded by asset name, whose camera draws the
/// avatar into a texture that a raw image shows. Dragging on the image turns the avatar. Every
/// stage stands far from the world under one root, stacked by its framing box so that no stage
/// camera sees another. Scripts take showcases with `Get` and give them back with `Release`.
class XGUIAvatar : public engine::Component {
public:
    using Names = std::vector<std::string>;

    static constexpr const char* kUIModelLayer = "UIModel";
    static constexpr const char* kControllerAsset = "UIModeCtrl.controller";
    /// Stages stand this far along -x, out of sight of the world's cameras.
    static constexpr float kStageX = -5000;
    static constexpr float kStageGap = 100;
    static constexpr float kNotSet = -999;
    static constexpr int kBodyPart = 1;

    static void Describe(engine::TypeBuilder<XGUIAvatar>& type);

    /// A parked showcase, or a new one, handed out under the root.
    static engine::Ref<XGUIAvatar> Get();
    /// Clears and parks a handed-out showcase; one that is not handed out is left alone.
    static void Release(const engine::Ref<XGUIAvatar>& avatar);
    /// Stacks the stages of the handed-out showcases above one another.
    static void ReCalcAvatarBounds();
    static const std::vector<engine::Ref<XGUIAvatar>>& GetHandedOut() { return s_XGUIAvatars; }
    static engine::Ref<engine::Transform> GetRoot();

    /// Euler angles of the light made for a stage that brings none.
    static inline engine::Vector3 s_LightDirection{32.81f, 52, 32.02f};

    // Parts and animations.
    void SetAvatarInfo(const AvatarPartInfo& info);
    void SetOtherAvatarInfo(const AvatarPartInfo& info);
    engine::Ref<XAvatar> CreateOtherAvatar(int index);
    void SetNoBones(bool noBones);
    void SetAnimations(std::optional<Names> names) { m_ActionNames = std::move(names); }
    void SetAnimations2(int partType, std::optional<Names> names);
    void CleanPartAnims() { m_PartAnims.clear(); }
    /// Plays "motion_1" to "motion_4", the number clamped.
    void PlayAnim(int number, int partType, const std::string& setType,
                  const std::string& triggerName);
    void ClearAvatar();
    void SetPartScale(int partType, float scale);
    /// Hangs the extra avatar of that index where its part attaches to the main avatar.
    void OnSeparatePart(int partType);
    void CreateEffect(const std::string& assetName, engine::Vector3 scale, engine::Vector3 offset,
                      engine::Vector3 rotation, bool replace);

    // Placement.
    void SetAvatarTransform(engine::Vector3 position, engine::Vector3 rotation,
                            engine::Vector3 scale);
    void UpdateAvatarTransform();
    void UpdateUIBoneTransform();

    // Stage.
    const std::string& GetSceneAssetName() const { return m_SceneAssetName; }
    void SetSceneAssetName(const std::optional<std::string>& name);
    void UpdateUIBloomQuality();
    void UpdateWater();
    void UpdateLightLayer(const std::string& layerName);
    bool ApplySceneBacklight(int partType);
    void ApplyBacklight(const std::string& sceneName, int partType);
    /// Parks the stage, gives back the texture and the avatars' parts and drops the effects.
    void Clear();

    // Properties.
    const std::string& GetUIBoneName() const { return m_UIBoneName; }
    void SetUIBoneName(const std::optional<std::string>& name) { m_UIBoneName = name.value_or(""); }
    const std::string& GetUISpeciallyBoneName() const { return m_UISpeciallyBoneName; }
    void SetUISpeciallyBoneName(const std::optional<std::string>& name);
    bool IsShadows() const { return m_IsShadows; }
    void SetShadows(bool isShadows);
    bool IsCameraActive() const { return m_CameraActive; }
    void SetCameraActive(bool active);
    engine::Vector3 GetUIPosistion() const { return m_UIPosistion; }
    void SetUIPosistion(engine::Vector3 value);
    engine::Vector3 GetUIRotation() const { return m_UIRotation; }
    void SetUIRotation(engine::Vector3 value);
    engine::Vector3 GetUIScale() const { return m_UIScale; }
    void SetUIScale(engine::Vector3 value);
    const engine::Ref<engine::Transform>& GetArtAvatarTs() const { return m_ArtAvatarTs; }
    void SetArtAvatarTs(const engine::Ref<engine::Transform>& anchor);
    const engine::RenderTextureDescriptor& GetTexDescriptor() const { return m_TexDescriptor; }
    void SetTexDescriptor(engine::RenderTextureDescriptor descriptor);
    const engine::Ref<engine::RawImage>& GetRawImage() const { return m_RawImage; }
    void SetRawImage(const engine::Ref<engine::RawImage>& image);
    const engine::Ref<engine::SceneNode>& GetTouchRot() const { return m_TouchRot; }
    void SetTouchRot(const engine::Ref<engine::SceneNode>& surface);
    const BloomParameter& GetBloomParameter() const { return m_BloomParameter; }
    void SetBloomParameter(const BloomParameter& parameter) { m_BloomParameter = parameter; }
    bool IsActiveBloomQuality() const { return m_ActiveBloomQuality; }
    void SetActiveBloomQuality(bool active);
    const engine::Ref<engine::Sprite>& GetBackgroundSprite() const { return m_BackgroundSprite; }
    void SetBackgroundSprite(const engine::Ref<engine::Sprite>& sprite);
    const engine::Ref<XImage>& GetBackgroundXImage() const { return m_BackgroundXImage; }
    void SetBackgroundXImage(const engine::Ref<XImage>& image);
    const engine::Ref<engine::RenderTexture>& GetRenderTexture() const { return m_RenderTexture; }
    /// Keeps a texture of that size for the stage camera; 0 on either side gives it back.
    engine::Ref<engine::RenderTexture> GetRenderTexture(int width, int height);
    const engine::Ref<XAvatar>& GetXAvatar() const { return m_XAvatar; }
    const engine::Ref<engine::Transform>& GetAvatarTs() const { return m_AvatarTs; }
    const engine::Ref<engine::Transform>& GetSceneRoot() const { return m_SceneRoot; }
    const engine::Ref<engine::Transform>& GetAvatarMove() const { return m_AvatarMove; }
    const engine::Ref<engine::Transform>& GetPivot() const { return m_PivotTs; }
    const engine::Ref<engine::Camera>& GetUICamera() const { return m_Camera; }
    const engine::Ref<XTouchRotTarget>& GetXTouchRotTarget() const { return m_XTouchRotTarget; }
    const engine::Ref<engine::SceneNode>& GetStage() const { return m_SceneSceneNode; }
    const std::map<int, engine::Ref<XAvatar>>* GetXAvatarDic() const;

    bool iscombination = false;
    int delayRotateSecond = -1;
    /// The one layer that the stage light lights; empty for "ShadowsCast".
    std::string lightLayer;
    std::string uiCfgName;
    bool isSceneLoadComplete = false;
    engine::Ref<XAvatar> tempAvatar;

    engine::Callback<void()> onSceneLoadFinish;
    engine::Callback<void(int partType)> onPartLoadDone;

private:
    using PartPtr = std::shared_ptr<XAvatarPart>;

    void OnWake() override;
    void OnDestroy() override;

    engine::Ref<XAvatar> MakeAvatar(engine::Transform& node);
    /// Stops the drag's turn and puts the part on that avatar.
    void Dress(const engine::Ref<XAvatar>& avatar, const AvatarPartInfo& info);
    void GiveAnimations(XAvatarPart& part) const;
    void OnSkeletonChange(PartPtr part);
    /// The main avatar, then the extra ones by index.
    std::vector<engine::Ref<XAvatar>> Avatars() const;

    engine::Routine LoadScene(std::string name, unsigned request);
    void PlaceStage(const engine::Ref<engine::SceneNode>& stage, const std::string& name);
    void OnSceneLoadComplete();
    void FindBounds();
    void FindCamera();
    void FindLight();
    void ClearScene(bool all);
    void UpdateRenderTexture();
    void DelayTouches();
    void RestoreTouches();
    engine::Routine EnableTouchesLater(int seconds, unsigned delay);
    void UpdateBackgroundSprite();
    void UpdateShadowPlane();
    std::string StageSceneName() const;

    static void Restack();

    static inline std::vector<engine::Ref<XGUIAvatar>> s_XGUIAvatars;
    static inline engine::Ref<engine::Transform> s_GUIAvatarRoot;

    engine::Ref<engine::Transform> m_SceneRoot;
    engine::Ref<engine::Transform> m_AvatarMove;
    engine::Ref<engine::Transform> m_AvatarTs;
    engine::Ref<engine::Transform> m_PivotTs;
    engine::Ref<XAvatar> m_XAvatar;
    std::optional<std::map<int, engine::Ref<XAvatar>>> m_XAvatarDic;

    engine::Ref<engine::SceneNode> m_SceneSceneNode;
    std::string m_SceneAssetName;
    std::string m_CurSceneAssetName;
    /// Numbers stage requests, so that a load that finishes after a newer request is dropped.
    unsigned m_SceneRequest = 0;
    unsigned m_TouchDelay = 0;
    engine::Ref<BoundsObject> m_Bounds;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::Light> m_MainLight;
    engine::Ref<engine::Transform> m_ArtAvatarTs;
    engine::Ref<engine::Transform> m_ShadowsPlane;
    engine::Ref<engine::SpriteRenderer> m_BackgroundSpriteRenderer;

    engine::Ref<engine::RenderTexture> m_RenderTexture;
    /// Scripts set it before binding an image; until then the stage draws with a depth buffer.
    engine::RenderTextureDescriptor m_TexDescriptor{.depthBufferBits =
                                                        engine::RenderTexture::kDepthBits};
    engine::Ref<engine::RawImage> m_RawImage;
    /// The image that ignores touches until its wait ends.
    engine::Ref<engine::RawImage> m_DelayedImage;
    engine::Ref<engine::SceneNode> m_TouchRot;
    engine::Ref<XTouchRotTarget> m_XTouchRotTarget;
    engine::Ref<engine::Sprite> m_BackgroundSprite;
    engine::Ref<XImage> m_BackgroundXImage;

    engine::OrderedMap<std::string, engine::Ref<PresetLoader>> m_PresetLoaders;
    engine::Ref<PresetLoader> m_PresetLoader;

    std::optional<Names> m_ActionNames;
    std::map<int, std::optional<Names>> m_PartAnims;
    std::string m_UIBoneName;
    std::string m_UISpeciallyBoneName;
    engine::Vector3 m_UIPosistion{kNotSet, kNotSet, kNotSet};
    engine::Vector3 m_UIRotation{kNotSet, kNotSet, kNotSet};
    engine::Vector3 m_UIScale{kNotSet, kNotSet, kNotSet};
    bool m_CameraActive = false;
    bool m_IsShadows = false;
    bool m_ActiveBloomQuality = true;
    BloomParameter m_BloomParameter{1, 1, 4, 8};
};

}  // namespace xgame::XGUI
