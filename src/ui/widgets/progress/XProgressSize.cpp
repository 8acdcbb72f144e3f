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
    return std::clamp(value, 0.0f, std::max(maximum, 0.0f));
}

}  // namespace

void XProgressSize::Describe(engine::TypeBuilder<XProgressSize>& type) {
    type.StoredField<&XProgressSize::progress_img>("progress_img")
        .StoredField<&XProgressSize::bg_img>("bg_img")
        .StoredField<&XProgressSize::label>("label")
        .StoredField<&XProgressSize::interval>("interval")
        .StoredField<&XProgressSize::isShowMax>("isShowMax")
        .Stored<&XProgressSize::m_playType>("m_playType")
        .Stored<&XProgressSize::m_easeType>("m_easeType")
        .Stored<&XProgressSize::driction>("driction")
        .Stored<&XProgressSize::labeStyle>("labeStyle")
        .Stored<&XProgressSize::m_duration>("m_duration")
        .Stored<&XProgressSize::m_maxValue>("m_maxValue")
        .Stored<&XProgressSize::m_value>("m_value")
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
    InitValue(m_value, m_maxValue, 0);
}

void XProgressSize::InitUI() {
    if (imgRect || !progress_img) return;
    content = &GetTransform();
    imgRect = &progress_img->GetTransform();
    imgRect->SetAnchorMin(kTopLeft);
    imgRect->SetAnchorMax(kTopLeft);
    imgRect->SetPivot(kTopLeft);
    if (bg_img) {
        engine::Transform& background = bg_img->GetTransform();
        background.SetAnchorMin({0, 0});
        background.SetAnchorMax({1, 1});
        background.SetSizeDelta({0, 0});
        background.SetPivot(kTopLeft);
    }
    const auto margin = static_cast<float>(interval);
    osizeDelta = content->GetSizeDelta() - engine::Vector2(margin, margin);
    labStr.clear();
}

void XProgressSize::InitValue(float tarVal, float maxVal, float /*duration*/) {
    m_maxValue = maxVal;
    m_value = m_curVal = Limit(tarVal, maxVal);
    Draw();
}

void XProgressSize::SetText(const std::string& str) {
    labStr = str;
}

void XProgressSize::Draw() {
    // A zero maximum shows an empty bar.
    const float fraction = m_maxValue > 0 ? m_curVal / m_maxValue : 0;
    if (imgRect) {
        const engine::Vector2 size = imgRect->GetSizeDelta();
        imgRect->SetSizeDelta(driction == Direction::HORIZONTAL
                                  ? engine::Vector2(fraction * osizeDelta.x, size.y)
                                  : engine::Vector2(size.x, fraction * osizeDelta.y));
    }
    if (!label) return;
    if (labeStyle == LabeStyle::Normal) {
        label->SetText(engine::Format("{0:0.0}%", fraction * 100));
    } else if (!labStr.empty()) {
        label->SetText(engine::Format(labStr, m_curVal, m_maxValue));
    } else if (m_curVal == m_maxValue && isShowMax) {
        label->SetText("Max");
    } else {
        label->SetText(engine::Format("{0}/{1}", m_curVal, m_maxValue));
    }
}

void XProgressSize::SetValue(float tarVal, float maxVal, float duration, bool isAction) {
    const float target = Limit(tarVal, maxVal);
    if (maxVal == 0) maxVal = target > 0 ? target : 1;
    switch (m_playType) {
        case PlayType::WAIT_PRE_FINISH:
            if (duration == 0) {
                CleanWait();
                StopAnim();
                ShowAtOnce(target, maxVal);
                validDraw = false;
                return;
            }
            if (std::ranges::any_of(waitList, [&](const ProgressRenderer& entry) {
                    return entry.waitVer.x == target && entry.waitVer.y == maxVal;
                })) {
                return;
            }
            break;
        case PlayType::COVER:
            CleanWait();
            StopAnim();
            break;
        case PlayType::NONE:
        case PlayType::OVERFLOW: return ShowAtOnce(target, maxVal);
    }
    waitList.emplace_back(engine::Vector3(target, maxVal, duration), isAction);
    validDraw = true;
}

void XProgressSize::ShowAtOnce(float value, float maxVal) {
    InitValue(value, maxVal, 0);
}

void XProgressSize::StopAnim() {
    if (m_Tween) m_Tween->Kill();
    m_Tween = nullptr;
    isProRun = false;
}

void XProgressSize::OnFrame() {
    if (validDraw && !isProRun) NextRun();
    validDraw = false;
}

void XProgressSize::NextRun() {
    StopAnim();
    if (waitList.empty()) return;
    isProRun = true;
    const ProgressRenderer entry = waitList.front();
    waitList.erase(waitList.begin());
    m_value = entry.waitVer.x;
    m_maxValue = entry.waitVer.y;
    m_duration = entry.waitVer.z;
    if (m_value < m_curVal) m_curVal = 0;
    m_Tween = engine::Tweens::To(
                  this, [this] { return m_curVal; },
                  [this](float tweened) {
                      m_curVal = std::floor(tweened);
                      Draw();
                      onProgress();
                  },
                  m_value, m_duration)
                  ->SetEase(m_easeType)
                  ->OnComplete({this, [this, isAction = entry.isAction] { FinishRun(isAction); }});
}

void XProgressSize::FinishRun(bool isAction) {
    m_Tween = nullptr;
    // Not drawn: a full bar stays full on screen until the next run starts from empty.
    if (m_curVal == m_maxValue) m_curVal = 0;
    if (!waitList.empty()) {
        if (isAction) onProgressEnd();
        return NextRun();
    }
    isProRun = false;
    onProgressDone();
}

void XProgressSize::OnDestroy() {
    onProgress = nullptr;
    onProgressEnd = nullptr;
    onProgressDone = nullptr;
}

}  // namespace xgame::XGUI
