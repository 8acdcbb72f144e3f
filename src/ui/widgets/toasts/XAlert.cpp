/*
 * Queues messages and shows them one after another as toasts that rise through a column of slots.
 * `ShowAlert` fills the queue; `CheckShow` takes a toast from the pool or the template, starts its
 * fades and sets `m_IsAnimLock`; `Rise` then moves the column each frame and calls `CheckShow`
 * again once the newest toast has cleared the second slot. A toast returns to the pool when its
 * fade ends or when it reaches the exit slot, whichever comes first. The close event waits on a
 * timer that each new toast restarts.
 */
#include "ui/widgets/toasts/XAlert.h"

#include <algorithm>

#include "engine/script/LuaVm.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "ui/text/XText.h"
#include "ui/views/XImage.h"
#include "ui/widgets/GroupFade.h"

namespace xgame::XGUI {
namespace {

constexpr float kPushGateSeconds = 0.2f;
// Where recycled toasts wait when they are kept active instead of being switched off.
constexpr engine::Vector3 kParkedPosition{-999, -999, 0};

}  // namespace

void XAlert::Describe(engine::TypeBuilder<XAlert>& type) {
    type.Stored<&XAlert::m_Template>("m_Template")
        .Stored<&XAlert::m_StopPos>("m_StopPos")
        .Stored<&XAlert::m_ExitPos>("m_ExitPos")
        .Stored<&XAlert::m_StartPos>("m_StartPos")
        .Stored<&XAlert::m_OffsetPos>("m_OffsetPos")
        .Stored<&XAlert::m_Space>("m_Space")
        .Stored<&XAlert::m_FastSpeed>("m_FastSpeed")
        .Stored<&XAlert::m_SlowSpeed>("m_SlowSpeed")
        .Stored<&XAlert::m_VisibleNum>("m_VisibleNum")
        .Property<&XAlert::GetOnCloseFunLua>("onCloseFunLua")
        .Property<&XAlert::GetDelayTime, &XAlert::SetDelayTime>("DelayTime")
        .Property<&XAlert::GetSpace, &XAlert::SetSpace>("Space")
        .Property<&XAlert::GetVisibleNum, &XAlert::SetVisibleNum>("VisibleNum")
        .Method<&XAlert::ShowAlert>("ShowAlert(context, checkClick, itemCode, labelBgName)",
                                    std::string())
        .Method<&XAlert::StopAnim>("StopAnim");
}

void XAlert::OnWake() {
    XView::OnWake();
    m_IsAnimLock = false;
    m_PosList.clear();
    for (int slot = 0; slot < m_VisibleNum; ++slot) {
        // With a start height of 0 and an offset of 50, four slots lie at 0, 50, 100 and 150.
        m_PosList.push_back(m_StartPos + m_OffsetPos * static_cast<float>(slot));
    }
    m_ListItems.clear();
    BindItemCodeLookup();
}

void XAlert::BindItemCodeLookup() {
    // The app has one Lua environment; its globals hold the game's lookup, if it has one.
    engine::LuaVm* lua = engine::LuaVm::Current();
    if (!lua) return;
    using Lookup = engine::Callback<engine::LuaTable(int)>;
    const auto lookup = lua->Globals().Get<Lookup>("ItemCodeToImage");
    if (!lookup) return;
    // The script function is held by value, as the callback outlives this call. A missing table or
    // field becomes an empty name.
    codeToImage = {this, [lookup](int itemCode) {
                       const engine::LuaTable names = lookup(itemCode);
                       if (!names) return ImageName{};
                       return ImageName{
                           names.Get<std::optional<std::string>>("icon").value_or(""),
                           names.Get<std::optional<std::string>>("backBoder").value_or("")};
                   }};
}

void XAlert::ShowAlert(const std::string& context, bool checkClick, int itemCode,
                       const std::string& labelBgName) {
    // Messages that arrive while the gate is shut are dropped, not queued; those without
    // `checkClick` pass regardless.
    if (checkClick) {
        if (!m_IsCanPushMsg) return;
        m_IsCanPushMsg = false;
        CancelCall(m_PushGate);
        // A delayed call, not a routine, so that hiding the alert cannot leave the gate shut.
        m_PushGate = CallAfter(kPushGateSeconds, {this, [this] {
                                                      m_PushGate = 0;
                                                      m_IsCanPushMsg = true;
                                                  }});
    }
    m_MsgQueue.push_back({context, itemCode, labelBgName});
    CheckShow();
}

void XAlert::StopAnim() {
    m_IsUpdate = false;
    // Stopping the wait also means that the close event is not sent for the toasts on show.
    m_CloseWait.Stop();
    CancelCall(std::exchange(m_PushGate, 0));
    // The cancelled call was the one that would have reopened the gate, so it is reopened here.
    m_IsCanPushMsg = true;
    m_MsgQueue.clear();
    m_IsAnimLock = false;
}

void XAlert::CheckShow() {
    if (m_MsgQueue.empty() || m_IsAnimLock) return;
    // The message is still in the queue at this point, so it is not lost when no toast can be had.
    const RendererPtr item = TakeItem();
    if (!item) return;
    PlaceAtStart(*item, 1, {1, 1, 1});
    if (item->canvasGroup) {
        FadeGroup(*item->canvasGroup, 1, m_FadeTime);
        // With the default times the fade-out starts after 1.8 seconds and ends at 2.0. A toast
        // without a canvas group has no fade to end it and leaves only by reaching the exit slot.
        FadeGroup(*item->canvasGroup, 0, m_FadeTime)
            ->SetDelay(m_DelayTime)
            ->OnComplete(RecycleLater(item));
    }
    BeginShowing();
    // The message is moved out and the lock already set before drawing, because drawing may call
    // the script's lookup. If that calls `ShowAlert`, the new message just waits in the queue.
    const AlertData message = std::move(m_MsgQueue.front());
    m_MsgQueue.pop_front();
    DrawMessage(*item, message);
}

void XAlert::DrawMessage(AlertRenderer& item, const AlertData& message) {
    if (item.label) item.label->SetText(message.content);
    if (item.labelBg && !message.labelBgName.empty()) {
        item.labelBg->SetSpriteAssetName(message.labelBgName);
    }
    const auto show = [](const engine::Ref<XImage>& image, bool active) {
        if (image) image->GetNode().SetActive(active);
    };
    // A reused toast may still show the item of its previous message, so the parts are hidden
    // explicitly.
    if (message.itemCode == 0) {
        show(item.backBoder, false);
        show(item.icon, false);
        return;
    }
    if (!codeToImage) return;
    const ImageName names = codeToImage(message.itemCode);
    show(item.backBoder, true);
    show(item.icon, true);
    if (item.backBoder) item.backBoder->SetSpriteAssetName(names.backBoder + ".png");
    if (item.icon) item.icon->SetSpriteAssetName(names.icon + ".png");
}

XAlert::RendererPtr XAlert::TakeItem() {
    RendererPtr item;
    engine::Ref<engine::SceneNode> node;
    // A parked toast whose node was destroyed from outside is dropped.
    while (!node && !m_RecyclePool.empty()) {
        item = std::move(m_RecyclePool.front());
        m_RecyclePool.pop_front();
        node = item->sceneNode;
    }
    if (!node) {
        if (!m_Template) return nullptr;
        item = std::make_shared<AlertRenderer>();
        node = m_Template->Clone(&GetTransform());
    }
    // Looked up afresh for pooled toasts too. Adding at the back keeps the list oldest first,
    // which `Rise` relies on.
    item->SetData(*node);
    m_ListItems.push_back(item);
    return item;
}

void XAlert::PlaceAtStart(AlertRenderer& item, float alpha, engine::Vector3 scale) {
    if (item.canvasGroup) {
        item.canvasGroup->SetAlpha(alpha);
        // A toast that left by the exit slot may still have its fade-out pending. Left alive, that
        // tween would fade the new message early and recycle the toast while it is on show.
        engine::Tweens::Kill(item.canvasGroup);
    }
    item.transform->SetLocalPosition(SlotPosition(0));
    item.transform->SetLocalScale(scale);
}

void XAlert::BeginShowing() {
    // Only the latest toast's wait may run, or the event would come while newer toasts are still
    // up. By default it lasts 0.2 + 1.8 + 0.5 = 2.5 seconds.
    m_CloseWait.Stop();
    m_CloseWait = WaitForClose(m_FadeTime + m_DelayTime + m_FadeOutTime);
    StartRoutine(m_CloseWait);
    m_IsAnimLock = true;
    m_IsUpdate = true;
}

engine::Routine XAlert::WaitForClose(float seconds) {
    co_await engine::Seconds(seconds);
    // Cleared before the event, so that a handler that shows another toast leaves the column
    // rising.
    m_IsUpdate = false;
    m_OnCloseFunLua();
}

engine::Vector3 XAlert::SlotPosition(int slot) const {
    // An empty column needs its own answer, since its size minus 1 would wrap to a huge number.
    // With four slots, slot 9 gives the last one and slot -1 the first.
    if (m_PosList.empty()) return m_StartPos;
    return m_PosList[std::clamp<size_t>(slot < 0 ? 0 : slot, 0, m_PosList.size() - 1)];
}

engine::Callback<void()> XAlert::RecycleLater(const RendererPtr& item) {
    // The weak pointer keeps a pending fade from holding on to a toast that the alert has already
    // let go.
    return {this, [this, weak = std::weak_ptr(item)] {
                if (const RendererPtr shared = weak.lock()) Recycle(shared);
            }};
}

void XAlert::OnFrame() {
    if (m_IsUpdate) Rise();
}

void XAlert::Rise() {
    m_IsAnimLock = false;
    // By default, one or two toasts rise at 130 units a second, and three or more at 190.
    const float speed =
        static_cast<int>(m_ListItems.size()) < m_FastCount ? m_SlowSpeed : m_FastSpeed;
    const float slot1 = SlotPosition(1).y;
    const float stop = SlotPosition(m_StopPos).y;
    const float exit = SlotPosition(m_ExitPos).y;
    float step = 0;
    // The toast above the one at hand, while it is on show.
    RendererPtr lastItem;
    // From the newest down; an item that leaves is always the one at hand, and nothing here
    // reaches scripts, so the walk goes over the list itself.
    for (size_t i = m_ListItems.size(); i-- > 0;) {
        const RendererPtr item = m_ListItems[i];
        engine::Transform* transform = item->transform.Get();
        if (!transform) {
            m_ListItems.erase(m_ListItems.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::Vector3 position = transform->GetLocalPosition();
        // The size is read anew each time, so when the last entry is removed, the next older toast
        // takes over as the newest.
        const bool isNewest = i + 1 == m_ListItems.size();
        if (isNewest) {
            // Set again in every frame in which the newest toast has not yet passed the second
            // slot, which keeps the next message from overlapping it.
            if (position.y <= slot1) m_IsAnimLock = true;
            if (position.y <= stop) {
                step = speed * engine::Time::Delta();
                position.y += step;
            }
        }
        const float gap = lastItem && lastItem->transform
                              ? position.y - lastItem->transform->GetLocalPosition().y
                              : 0;
        // An older toast moves only when the newer one crowds it, and by the same step. With a
        // spacing of 48 and a step of 2.6, a newest toast going from 0 to 2.6 pushes one at 50, as
        // the gap is 47.4, but not one at 52. Once the newest has passed the stop slot, the step
        // is 0 and the column rests.
        if (step > 0 && !isNewest && gap <= m_Space) position.y += step;
        transform->SetLocalPosition(position);
        lastItem = item;
        if (position.y >= exit) {
            Recycle(item);
            // The recycled toast may now be at the parked position, which would spoil the gap for
            // the next one. With no neighbour the gap counts as 0, so that toast moves along with
            // the step.
            lastItem = nullptr;
        }
    }
    // Left until after the walk, because showing a message adds to the list.
    if (!m_IsAnimLock) CheckShow();
}

void XAlert::Recycle(const RendererPtr& item) {
    const auto shown = std::ranges::find(m_ListItems, item);
    // Both the exit slot and the end of the fade can ask for this; the second request finds
    // nothing, so a toast is never pooled twice.
    if (shown == m_ListItems.end()) return;
    m_ListItems.erase(shown);
    m_RecyclePool.push_back(item);
    if (!item->sceneNode) return;
    if (m_RecycleDeActive) {
        item->sceneNode->SetActive(false);
    } else {
        item->transform->SetLocalPosition(kParkedPosition);
    }
}

void XAlert::KillTweens(const AlertRenderer& item) {
    if (item.transform) engine::Tweens::Kill(item.transform);
    if (item.canvasGroup) engine::Tweens::Kill(item.canvasGroup);
}

void XAlert::OnDestroy() {
    StopAnim();
    // The lists are emptied before their tweens are killed, so a call to `Recycle` during the walk
    // would find nothing to move.
    for (const RendererPtr& item : std::exchange(m_ListItems, {})) {
        if (item->canvasGroup) engine::Tweens::Kill(item->canvasGroup);
    }
    for (const RendererPtr& item : std::exchange(m_RecyclePool, {})) {
        if (item->canvasGroup) engine::Tweens::Kill(item->canvasGroup);
    }
    XView::OnDestroy();
    m_OnCloseFunLua.Clear();
    codeToImage = nullptr;
}

}  // namespace xgame::XGUI
