#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "ui/views/XView.h"
#include "ui/widgets/toasts/AlertRenderer.h"

namespace xgame::XGUI {

/// Toasts that appear at the lowest of a column of slots, rise, push older ones up and fade.
/// Scripts call `ShowAlert` and hear `onCloseFunLua` once the last toast has gone.
class XAlert : public XView {
public:
    struct AlertData {
        std::string content;
        int itemCode = 0;  ///< 0 for no item.
        std::string labelBgName;
    };
    /// Sprite names without their extension, from the scripts' "ItemCodeToImage", which returns
    /// a table with the fields `icon` and `backBoder`.
    struct ImageName {
        std::string icon;
        std::string backBoder;
    };
    using ItemCodeToImage = engine::Callback<ImageName(int itemCode)>;
    using AlertCloseEventLua = engine::Callback<void()>;
    using AlertRenderer = XGUI::AlertRenderer;
    using RendererPtr = std::shared_ptr<AlertRenderer>;

    static void Describe(engine::TypeBuilder<XAlert>& type);

    /// Of several messages with `checkClick` within a fifth of a second, only the first is kept.
    void ShowAlert(const std::string& context, bool checkClick, int itemCode,
                   const std::string& labelBgName);
    /// Drops the waiting messages; the toasts on show stop rising and fade where they are.
    void StopAnim();

    AlertCloseEventLua& GetOnCloseFunLua() { return m_OnCloseFunLua; }
    float GetDelayTime() const { return m_DelayTime; }
    void SetDelayTime(float seconds) { m_DelayTime = seconds; }
    float GetSpace() const { return m_Space; }
    void SetSpace(float space) { m_Space = space; }
    int GetVisibleNum() const { return m_VisibleNum; }
    /// The slots are laid out when the alert wakes; a later number changes nothing.
    void SetVisibleNum(int count) { m_VisibleNum = count; }

    ItemCodeToImage codeToImage;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    virtual void CheckShow();
    bool IsAnimLocked() const { return m_IsAnimLock; }
    float GetFadeTime() const { return m_FadeTime; }
    virtual void Recycle(const RendererPtr& item);

    /// A parked toast, or a new one from the template, as the newest on show.
    RendererPtr TakeItem();
    /// Shows the toast at the lowest slot, opaque, at `scale`, with its tweens stopped.
    void PlaceAtStart(AlertRenderer& item, float alpha, engine::Vector3 scale);
    /// Restarts the wait for the close event and lets the column rise.
    void BeginShowing();
    /// The local position of a slot; an index out of range clamps to the column.
    engine::Vector3 SlotPosition(int slot) const;
    engine::Callback<void()> RecycleLater(const RendererPtr& item);

    static void KillTweens(const AlertRenderer& item);
    /// The toasts on show, oldest first.
    const std::vector<RendererPtr>& GetShown() const { return m_ListItems; }

private:
    engine::Routine WaitForClose(float seconds);
    void Rise();
    void DrawMessage(AlertRenderer& item, const AlertData& message);
    void BindItemCodeLookup();

    engine::Ref<engine::SceneNode> m_Template;
    int m_StopPos = 2;
    int m_ExitPos = 3;
    std::vector<engine::Vector3> m_PosList;
    engine::Vector3 m_StartPos;
    engine::Vector3 m_OffsetPos;
    std::vector<RendererPtr> m_ListItems;  ///< Oldest first.
    std::deque<RendererPtr> m_RecyclePool;
    std::deque<AlertData> m_MsgQueue;
    AlertCloseEventLua m_OnCloseFunLua;
    float m_FadeTime = 0.2f;
    float m_DelayTime = 1.8f;
    float m_FadeOutTime = 0.5f;
    bool m_RecycleDeActive = false;
    bool m_IsUpdate = false;
    float m_Space = 48;
    float m_FastSpeed = 190;
    float m_SlowSpeed = 130;
    int m_FastCount = 3;
    bool m_IsCanPushMsg = true;
    bool m_IsAnimLock = false;
    engine::Routine m_CloseWait;
    int m_PushGate = 0;  ///< The pending call that reopens the gate; 0 for none.
    int m_VisibleNum = 4;
};

}  // namespace xgame::XGUI
