#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "scene/uiavatar/AvatarPartInfo.h"
#include "ui/views/XView.h"

namespace engine {
class Canvas;
}

namespace xgame {
class XAvatar;
class XAvatarPart;
}  // namespace xgame

namespace xgame::XGUI {

class XTouchRotTarget;

/// An avatar drawn among a canvas's elements by the UI camera, with no camera or texture of its
/// own: its renderers take the layer "UIModel", the render queue just above the UI's and the
/// canvas's sorting order plus `sortingOrder`, so it stands between the canvas's layers.
class XGUINodeAvatar : public XView {
public:
    using Names = std::vector<std::string>;

    /// Above the transparent queue, so the model is drawn in canvas order.
    static constexpr int kRenderQueue = 3001;

    static void Describe(engine::TypeBuilder<XGUINodeAvatar>& type);

    void SetNoBones(bool noBones);
    void SetAvatarInfo(const AvatarPartInfo& info);
    /// Accepted and ignored: the in-canvas avatar has no extra avatars.
    void SetOtherAvatarInfo(const AvatarPartInfo&) {}
    void SetAnimations(std::optional<Names> names) { m_ActionNames = std::move(names); }
    void SetAnimations2(int partType, std::optional<Names> names);
    void CleanPartAnims() { m_PartAnims.clear(); }
    void PlayAnim(int number, int partType, const std::string& setType,
                  const std::string& triggerName);
    void ClearAvatar();
    void SetAvatarTransform(engine::Vector3 position, engine::Vector3 rotation,
                            engine::Vector3 scale);
    void SetPartScale(int partType, float scale);
    /// Sorts every part again, after the canvas's order or `sortingOrder` changed.
    void UpdatePartsOrder();
    /// Dragging on that node turns the avatar.
    void SetDragTarget(const engine::Ref<engine::Transform>& surface);

    const engine::Ref<XAvatar>& GetXAvatar() const { return m_XAvatar; }
    void SetXAvatar(const engine::Ref<XAvatar>& avatar) { m_XAvatar = avatar; }
    const std::string& GetUIBoneName() const { return m_UIBoneName; }
    void SetUIBoneName(const std::optional<std::string>& name);
    const std::string& GetUISpeciallyBoneName() const { return m_UISpeciallyBoneName; }
    void SetUISpeciallyBoneName(const std::optional<std::string>& name);
    bool IsShadows() const { return m_IsShadows; }
    void SetShadows(bool isShadows);
    /// The nearest canvas above, looked up until there is one.
    engine::Ref<engine::Canvas> GetCanvas();
    const engine::Ref<engine::Transform>& GetPivot() const { return m_Pivot; }
    const engine::Ref<engine::Transform>& GetAvatarTs() const { return m_XAvatarTs; }
    const engine::Ref<XTouchRotTarget>& GetXTouchRotTarget() const { return m_XTouchRotTarget; }

    bool iscombination = false;
    bool justPlaybodyAnim = false;
    int sortingOrder = 0;
    std::string uiCfgName;
    engine::Callback<void()> onBodyLoadDone;
    engine::Callback<void(int partType)> onPartLoadDone;

protected:
    void OnDestroy() override;

private:
    using PartPtr = std::shared_ptr<XAvatarPart>;

    void OnWake() override;
    void OnPartLoad(PartPtr part);
    void OnBoneEffectChange(PartPtr part);
    void UpdateSorting(engine::Transform& root);
    void UpdateBonePivot();

    engine::Ref<engine::Transform> m_Pivot;
    engine::Ref<engine::Transform> m_XAvatarTs;
    engine::Ref<XAvatar> m_XAvatar;
    engine::Ref<XTouchRotTarget> m_XTouchRotTarget;
    engine::Ref<engine::Canvas> m_Canvas;
    std::string m_UIBoneName;
    std::string m_UISpeciallyBoneName;
    std::optional<Names> m_ActionNames;
    std::map<int, std::optional<Names>> m_PartAnims;
    bool m_IsShadows = false;
    int m_LayerMask = -1;
    engine::Vector3 m_UIScale = engine::Vector3::One();
};

}  // namespace xgame::XGUI
