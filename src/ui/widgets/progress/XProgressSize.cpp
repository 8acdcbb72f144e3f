/*
 * Shows a value by resizing an image inside its parent area, either at once or through a queue of
 * tweened runs. `SetValue` limits the target and, depending on the play type, draws it directly or
 * appends an entry to `m_WaitList`. `OnFrame` starts the first waiting run, and `FinishRun` chains
 * the rest. `m_CurVal` is the value being animated, while `m_Value` is the target. `InitUI` has to
 * come before the first drawing, because it finds the image's transform and measures the full
 * size.
 */
#include "ui/widgets/progress/XProgressSize.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {
namespace {

constexpr engine::Vector2 kTopLeft{0, 1};

float Limit(float value, float maximum) {
    // A negative maximum counts as 0, since `std::clamp` needs its bounds in order. So 120 of 100
    // gives 100, and 5 of -1 gives 0.
    return std::clamp(value, 0.0f, std::max(maximum, 0.0f));
}

}  // namespace

void XProgressSize::Describe(engine::TypeBuilder<XProgressSize>& type) {
    type.StoredField<&XProgressSize::progressImg>("progress_img")
        .StoredField<&XProgressSize::bgImg>("bg_img")
        .StoredField<&XProgressSize::label>("label")
        .StoredField<&XProgressSize::interval>("interval")
        .StoredField<&XProgressSize::isShowMax>("isShowMax")
        .Stored<&XProgressSize::m_PlayType>("m_playType")
        .Stored<&XProgressSize::m_EaseType>("m_easeType")
        .Stored<&XProgressSize::m_Direction>("driction")
        .Stored<&XProgressSize::m_LabeStyle>("labeStyle")
        .Stored<&XProgressSize::m_Duration>("m_duration")
        .Stored<&XProgressSize::m_MaxValue>("m_maxValue")
        .Stored<&XProgressSize::m_Value>("m_value")
        .Field<&XProgressSize::onProgress>("onProgress")
        .Field<&XProgressSize::onProgressEnd>("onProgressEnd")
        .Field<&XProgressSize::onProgressDone>("onProgressDone")
        .Method<&XProgressSize::InitUI>("InitUI")
        .Method<&XProgressSize::InitValue>("InitValue(tarVal, maxVal, duration)", 0.0f)
        .Method<&XProgressSize::SetText>("SetText(str)")
        .Method<&XProgressSize::SetValue>("SetValue(tarVal, maxVal, duration, isAction)", 0.0f,
                                          false)
        .Method<&XProgressSize::CleanWait>("CleanWait")
        .Method<&XProgressSize::StopAnim>("StopAnim");
}

void XProgressSize::OnWake() {
    InitUI();
    InitValue(m_Value, m_MaxValue, 0);
}

void XProgressSize::InitUI() {
    // `m_ImgRect` doubles as the mark that setup is done: later calls change nothing, while a call
    // without an image can be repeated once there is one.
    if (m_ImgRect || !progressImg) return;
    m_Content = &GetTransform();
    m_ImgRect = &progressImg->GetTransform();
    // With both anchors on one point, the size delta is the image's actual size, which `Draw`
    // relies on. The pivot in the same corner makes the bar grow rightwards or downwards.
    m_ImgRect->SetAnchorMin(kTopLeft);
    m_ImgRect->SetAnchorMax(kTopLeft);
    m_ImgRect->SetPivot(kTopLeft);
    if (bgImg) {
        engine::Transform& background = bgImg->GetTransform();
        background.SetAnchorMin({0, 0});
        background.SetAnchorMax({1, 1});
        background.SetSizeDelta({0, 0});
        background.SetPivot(kTopLeft);
    }
    const auto margin = static_cast<float>(interval);
    // The length of a full bar: an area of 200 by 20 with an interval of 4 leaves 196 by 16, so a
    // half-full horizontal bar is 98 wide.
    m_OsizeDelta = m_Content->GetSizeDelta() - engine::Vector2(margin, margin);
    // A format handed to `SetText` before this setup is dropped.
    m_LabStr.clear();
}

void XProgressSize::InitValue(float tarVal, float maxVal, float /*duration*/) {
    m_MaxValue = maxVal;
    m_Value = m_CurVal = Limit(tarVal, maxVal);
    Draw();
}

void XProgressSize::SetText(const std::string& str) {
    // Only stored; the label changes at the next `Draw`, where {0} is the current value and {1}
    // the maximum.
    m_LabStr = str;
}

void XProgressSize::Draw() {
    // A zero maximum shows an empty bar.
    const float fraction = m_MaxValue > 0 ? m_CurVal / m_MaxValue : 0;
    if (m_ImgRect) {
        const engine::Vector2 size = m_ImgRect->GetSizeDelta();
        m_ImgRect->SetSizeDelta(m_Direction == Direction::HORIZONTAL
                                    ? engine::Vector2(fraction * m_OsizeDelta.x, size.y)
                                    : engine::Vector2(size.x, fraction * m_OsizeDelta.y));
    }
    if (!label) return;
    // The label style decides first, then a format from `SetText`, then the word for a full bar.
    // For 30 of 120 the plain forms read "25.0%" and "30/120".
    if (m_LabeStyle == LabeStyle::Normal) {
        label->SetText(engine::Format("{0:0.0}%", fraction * 100));
    } else if (!m_LabStr.empty()) {
        label->SetText(engine::Format(m_LabStr, m_CurVal, m_MaxValue));
    } else if (m_CurVal == m_MaxValue && isShowMax) {
        label->SetText("Max");
    } else {
        label->SetText(engine::Format("{0}/{1}", m_CurVal, m_MaxValue));
    }
}

void XProgressSize::SetValue(float tarVal, float maxVal, float duration, bool isAction) {
    const float target = Limit(tarVal, maxVal);
    // A maximum of 0 limits the target to 0 and is then kept as 1, so the bar is empty and its
    // label has a usable maximum.
    if (maxVal == 0) maxVal = target > 0 ? target : 1;
    switch (m_PlayType) {
        case PlayType::WaitPreFinish:
            // A duration of 0 does not wait its turn: it discards the queue and the current run.
            // Clearing `m_ValidDraw` also cancels a start requested earlier in the same frame.
            if (duration == 0) {
                CleanWait();
                StopAnim();
                ShowAtOnce(target, maxVal);
                m_ValidDraw = false;
                return;
            }
            // An entry with the same target and maximum is not queued twice, even if its duration
            // or `isAction` differs. The run under way has already left the list, so it is not
            // compared.
            if (std::ranges::any_of(m_WaitList, [&](const ProgressRenderer& entry) {
                    return entry.waitVer.x == target && entry.waitVer.y == maxVal;
                })) {
                return;
            }
            break;
        case PlayType::COVER:
            // The newest request wins: whatever is waiting or running gives way to it.
            CleanWait();
            StopAnim();
            break;
        case PlayType::NONE:
        case PlayType::OVERFLOW: return ShowAtOnce(target, maxVal);
    }
    m_WaitList.emplace_back(engine::Vector3(target, maxVal, duration), isAction);
    // The run itself starts in the next `OnFrame`, not inside this call.
    m_ValidDraw = true;
}

void XProgressSize::ShowAtOnce(float value, float maxVal) {
    InitValue(value, maxVal, 0);
}

void XProgressSize::StopAnim() {
    if (m_Tween) m_Tween->Kill();
    m_Tween = nullptr;
    m_IsProRun = false;
}

void XProgressSize::OnFrame() {
    // While a run is under way the request can be dropped, because `FinishRun` picks up the
    // waiting entries itself.
    if (m_ValidDraw && !m_IsProRun) NextRun();
    m_ValidDraw = false;
}

void XProgressSize::NextRun() {
    StopAnim();
    if (m_WaitList.empty()) return;
    m_IsProRun = true;
    // Copied, as the entry is erased from the list before its values are used.
    const ProgressRenderer entry = m_WaitList.front();
    m_WaitList.erase(m_WaitList.begin());
    m_Value = entry.waitVer.x;
    m_MaxValue = entry.waitVer.y;
    m_Duration = entry.waitVer.z;
    // A lower target is reached by filling up from empty, not by shrinking: from 80 to 30 the bar
    // runs 0 to 30.
    if (m_Value < m_CurVal) m_CurVal = 0;
    m_Tween = engine::Tweens::To(
                  this, [this] { return m_CurVal; },
                  [this](float tweened) {
                      m_CurVal = std::floor(tweened);
                      Draw();
                      onProgress();
                  },
                  m_Value, m_Duration)
                  ->SetEase(m_EaseType)
                  ->OnComplete({this, [this, isAction = entry.isAction] { FinishRun(isAction); }});
}

void XProgressSize::FinishRun(bool isAction) {
    m_Tween = nullptr;
    // Not drawn: a full bar stays full on screen until the next run starts from empty.
    if (m_CurVal == m_MaxValue) m_CurVal = 0;
    if (!m_WaitList.empty()) {
        // Fires only between runs, and only if the finished entry asked for it. The listener may
        // change the list, so `NextRun` checks again whether it is empty.
        if (isAction) onProgressEnd();
        return NextRun();
    }
    // Cleared before the listener is called, so that a value it queues can start on a following
    // frame. The last run of a queue reports here and not through `onProgressEnd`.
    m_IsProRun = false;
    onProgressDone();
}

void XProgressSize::OnDestroy() {
    onProgress = nullptr;
    onProgressEnd = nullptr;
    onProgressDone = nullptr;
}

}  // namespace xgame::XGUI
