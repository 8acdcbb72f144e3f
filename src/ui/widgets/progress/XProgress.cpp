/*
 * Keeps a current value between a minimum and a maximum and shows it through a mask, a fill image
 * and a label, each of them optional. `SetValue` is the central path: it clamps and redraws, and
 * tweened runs go through it at each update. When a run completes, `FinishRun` tells the listener
 * and starts the oldest waiting run. Stepping is a separate path, armed by `StartProgress` and
 * carried out by `OnFrame`, which draws for itself.
 */
#include "ui/widgets/progress/XProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SceneNode.h"

namespace xgame::XGUI {

void XProgress::Describe(engine::TypeBuilder<XProgress>& type) {
    type.StoredField<&XProgress::maxValue>("maxValue")
        .StoredField<&XProgress::minValue>("minValue")
        .Stored<&XProgress::viewValue>("viewValue")
        .StoredField<&XProgress::currentValue>("_value")
        .StoredField<&XProgress::label>("label")
        .StoredField<&XProgress::processImg>("processImg")
        .StoredField<&XProgress::easeType>("EaseType")
        .StoredField<&XProgress::style>("style")
        .StoredField<&XProgress::direction>("direction")
        .Stored<&XProgress::m_MaskRect>("m_MaskRect")
        .Field<&XProgress::onProgress>("onProgress")
        .Field<&XProgress::onProgressEnd>("onProgressEnd")
        .Method<&XProgress::StopAnim>("StopAnim")
        .Method<&XProgress::SetValue>("setValue(value)")
        .Method<&XProgress::GetValue>("getValue")
        .Method<&XProgress::GetPercentage>("getPercentage")
        .Method<&XProgress::StartProgress>("startProgress(value, step)")
        .Method<&XProgress::RunProgress2>("runProgress2(value, duration)")
        .Method<&XProgress::RunProgress>("runProgress(value, duration)");
}

engine::Transform& XProgress::GetRect() {
    if (!m_Rect) m_Rect = &GetTransform();
    return *m_Rect;
}

float XProgress::GetPercentage() const {
    // With a range of 10 to 30, a value of 15 gives 5 / 20 = 0.25. Equal bounds are caught first,
    // as they would divide by zero.
    return maxValue == minValue ? 0 : (currentValue - minValue) / (maxValue - minValue);
}

void XProgress::SetValue(float value) {
    // Unlike `std::clamp`, this order of calls stays defined when the minimum lies above the
    // maximum; the result is then the maximum.
    currentValue = std::min(std::max(value, minValue), maxValue);
    const float fraction = GetPercentage();
    if (m_MaskRect) {
        const engine::Vector2 size = GetRect().GetRect().Size();
        // The full size is the bar's own rectangle, and only the growing axis is scaled: 200 by 20
        // at 0.25 becomes 50 by 20 when horizontal, 200 by 5 when vertical.
        m_MaskRect->SetSizeDelta(direction == Direction::VERTICAL
                                     ? engine::Vector2(size.x, size.y * fraction)
                                     : engine::Vector2(size.x * fraction, size.y));
        // At the minimum the mask's node is switched off altogether, not just shrunk to nothing.
        m_MaskRect->GetNode().SetActive(currentValue != minValue);
    }
    if (processImg) processImg->SetFillAmount(fraction);
    if (!label) return;
    if (style == ProgressLabStyle::Value) {
        label->SetText(engine::Format("{0}/{1}", currentValue, maxValue));
    } else {
        label->SetText(engine::Format("{0:P}", maxValue == 0 ? 0.0f : currentValue / maxValue));
    }
}

void XProgress::RunProgress(float value, float duration) {
    if (HasNoRange(value)) return;
    // Only one tween may drive `currentValue`, so a new run replaces the one under way and starts
    // from the value reached so far.
    if (m_Tween) m_Tween->Kill();
    m_TarValue = value;
    m_Tween = engine::Tweens::To(
                  this, [this] { return currentValue; },
                  [this](float tweened) {
                      // Rounded down, so 3.9 still shows as 3. `SetValue` is virtual, which lets a
                      // derived bar move its own parts with every tween update.
                      currentValue = std::floor(tweened);
                      SetValue(currentValue);
                      onProgress();
                  },
                  value, duration)
                  ->SetEase(easeType)
                  ->OnComplete({this, &XProgress::FinishRun});
}

void XProgress::FinishRun() {
    m_Tween = nullptr;
    // A run that the listener queues from here takes its turn behind those already waiting.
    m_IsFinishing = true;
    {
        // A destructor clears the flag, so it is reset even if the listener leaves by an
        // exception.
        const struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{m_IsFinishing};
        onProgressEnd();
    }
    if (m_WaitList.size() < 2) return m_WaitList.clear();
    // The pair is taken out before its run starts, so it cannot be run twice. From {50, 1, 80, 2}
    // this runs to 50 with duration 1 and leaves {80, 2} for the next finish.
    const float value = m_WaitList[0];
    const float duration = m_WaitList[1];
    m_WaitList.erase(m_WaitList.begin(), m_WaitList.begin() + 2);
    RunProgress(value, duration);
}

void XProgress::RunProgress2(float value, float duration) {
    // Waiting only while a run is under way: a target that the whole-number steps cannot meet
    // would otherwise hold back every later run.
    if (m_IsFinishing || (m_Tween && m_Tween->IsActive())) {
        m_WaitList.insert(m_WaitList.end(), {value, duration});
        return;
    }
    RunProgress(value, duration);
}

void XProgress::StartProgress(float value, float step) {
    if (HasNoRange(value)) return;
    // A bar without a range is always at its target, as its fraction is always 0.
    arrivePercentage = maxValue == minValue ? 0 : (value - minValue) / (maxValue - minValue);
    startProgressStep = step;
    isStartProgress = true;
}

void XProgress::StopAnim() {
    if (m_Tween) m_Tween->Kill();
    // Cleared so that `RunProgress2` sees no run under way and starts its next one at once.
    m_Tween = nullptr;
}

void XProgress::OnFrame() {
    if (isStartProgress) Step();
}

void XProgress::Step() {
    // From 4 in a range of 0 to 10, with step 2 and target 8, one frame shows 6 and fires
    // `onProgress`; the next shows 8 and fires only `onProgressEnd`.
    currentValue += startProgressStep;
    const float fraction = GetPercentage();
    if (m_MaskRect) {
        const engine::Vector2 size = GetRect().GetRect().Size();
        m_MaskRect->SetSizeDelta({fraction * size.x, size.y});
    }
    if (label) {
        label->SetText(style == ProgressLabStyle::Value
                           ? engine::Format("{0}/{1}", currentValue, maxValue)
                           : engine::Format("{0:0.0}%", fraction * 100));
    }
    if (fraction < arrivePercentage) return onProgress();
    // Cleared before the listener is called, so that a `StartProgress` made from there stays
    // armed.
    isStartProgress = false;
    onProgressEnd();
}

void XProgress::OnDestroy() {
    m_Tween = nullptr;
    onProgress = nullptr;
    onProgressEnd = nullptr;
}

}  // namespace xgame::XGUI
