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
        .StoredField<&XProgress::_value>("_value")
        .StoredField<&XProgress::label>("label")
        .StoredField<&XProgress::processImg>("processImg")
        .StoredField<&XProgress::EaseType>("EaseType")
        .StoredField<&XProgress::style>("style")
        .StoredField<&XProgress::direction>("direction")
        .Stored<&XProgress::m_MaskRect>("m_MaskRect")
        .Field<&XProgress::onProgress>("onProgress")
        .Field<&XProgress::onProgressEnd>("onProgressEnd")
        .Method<&XProgress::StopAnim>("StopAnim")
        .Method<&XProgress::setValue>("setValue(value)")
        .Method<&XProgress::getValue>("getValue")
        .Method<&XProgress::getPercentage>("getPercentage")
        .Method<&XProgress::startProgress>("startProgress(value, step)")
        .Method<&XProgress::runProgress2>("runProgress2(value, duration)")
        .Method<&XProgress::runProgress>("runProgress(value, duration)");
}

engine::Transform& XProgress::GetRect() {
    if (!m_Rect) m_Rect = &GetTransform();
    return *m_Rect;
}

float XProgress::getPercentage() const {
    return maxValue == minValue ? 0 : (_value - minValue) / (maxValue - minValue);
}

void XProgress::setValue(float value) {
    _value = std::min(std::max(value, minValue), maxValue);
    const float fraction = getPercentage();
    if (m_MaskRect) {
        const engine::Vector2 size = GetRect().GetRect().Size();
        m_MaskRect->SetSizeDelta(direction == Direction::VERTICAL
                                     ? engine::Vector2(size.x, size.y * fraction)
                                     : engine::Vector2(size.x * fraction, size.y));
        m_MaskRect->GetNode().SetActive(_value != minValue);
    }
    if (processImg) processImg->SetFillAmount(fraction);
    if (!label) return;
    if (style == ProgressLabStyle::Value) {
        label->SetText(engine::Format("{0}/{1}", _value, maxValue));
    } else {
        label->SetText(engine::Format("{0:P}", maxValue == 0 ? 0.0f : _value / maxValue));
    }
}

void XProgress::runProgress(float value, float duration) {
    if (HasNoRange(value)) return;
    if (m_Tween) m_Tween->Kill();
    tarValue = value;
    m_Tween = engine::Tweens::To(
                  this, [this] { return _value; },
                  [this](float tweened) {
                      _value = std::floor(tweened);
                      setValue(_value);
                      onProgress();
                  },
                  value, duration)
                  ->SetEase(EaseType)
                  ->OnComplete({this, &XProgress::FinishRun});
}

void XProgress::FinishRun() {
    m_Tween = nullptr;
    // A run that the listener queues from here takes its turn behind those already waiting.
    m_IsFinishing = true;
    {
        const struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{m_IsFinishing};
        onProgressEnd();
    }
    if (waitList.size() < 2) return waitList.clear();
    const float value = waitList[0];
    const float duration = waitList[1];
    waitList.erase(waitList.begin(), waitList.begin() + 2);
    runProgress(value, duration);
}

void XProgress::runProgress2(float value, float duration) {
    // Waiting only while a run is under way: a target that the whole-number steps cannot meet
    // would otherwise hold back every later run.
    if (m_IsFinishing || (m_Tween && m_Tween->IsActive())) {
        waitList.insert(waitList.end(), {value, duration});
        return;
    }
    runProgress(value, duration);
}

void XProgress::startProgress(float value, float step) {
    if (HasNoRange(value)) return;
    // A bar without a range is always at its target, as its fraction is always 0.
    _arrivePercentage = maxValue == minValue ? 0 : (value - minValue) / (maxValue - minValue);
    _startProgressStep = step;
    _isStartProgress = true;
}

void XProgress::StopAnim() {
    if (m_Tween) m_Tween->Kill();
    m_Tween = nullptr;
}

void XProgress::OnFrame() {
    if (_isStartProgress) Step();
}

void XProgress::Step() {
    _value += _startProgressStep;
    const float fraction = getPercentage();
    if (m_MaskRect) {
        const engine::Vector2 size = GetRect().GetRect().Size();
        m_MaskRect->SetSizeDelta({fraction * size.x, size.y});
    }
    if (label) {
        label->SetText(style == ProgressLabStyle::Value
                           ? engine::Format("{0}/{1}", _value, maxValue)
                           : engine::Format("{0:0.0}%", fraction * 100));
    }
    if (fraction < _arrivePercentage) return onProgress();
    _isStartProgress = false;
    onProgressEnd();
}

void XProgress::OnDestroy() {
    m_Tween = nullptr;
    onProgress = nullptr;
    onProgressEnd = nullptr;
}

}  // namespace xgame::XGUI
