#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "engine/world/Component.h"
#include "ui/widgets/progress/ProgressTypes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace xgame::XGUI {

/// A bar that shows a value by a mask's size, an image's fill and a label. The value is set at
/// once, tweened in whole numbers with a queue of waiting runs, or stepped each frame.
class XProgress : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XProgress>& type);

    /// Clamps to the range.
    virtual void SetValue(float value);
    float GetValue() const { return currentValue; }
    /// 0 for a bar without a range.
    float GetPercentage() const;
    /// Tweens to `value`; a bar whose minimum is not below its maximum does nothing.
    void RunProgress(float value, float duration);
    /// Runs at once, or waits its turn while a run is under way.
    void RunProgress2(float value, float duration);
    /// Adds `step` once a frame until the fraction of `value` is reached.
    void StartProgress(float value, float step);
    /// Stops the run under way; stepping and the waiting runs are left.
    void StopAnim();

    float maxValue = 0;
    float minValue = 0;
    float viewValue = 0;
    float currentValue = 0;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> processImg;
    engine::Ease easeType = engine::Ease::Unset;
    bool isStartProgress = false;
    float arrivePercentage = 0;
    float startProgressStep = 0;
    engine::Callback<void()> onProgress;
    engine::Callback<void()> onProgressEnd;
    ProgressLabStyle style = ProgressLabStyle::Normal;
    Direction direction = Direction::HORIZONTAL;

protected:
    void OnFrame() override;
    void OnDestroy() override;

    engine::TweenPtr m_Tween;

private:
    bool HasNoRange(float value) const { return value <= minValue && value >= maxValue; }
    engine::Transform& GetRect();
    void FinishRun();
    void Step();

    engine::Ref<engine::Transform> m_Rect;
    engine::Ref<engine::Transform> m_MaskRect;
    std::vector<float> m_WaitList;  ///< Pairs of value and duration, oldest first.
    float m_TarValue = -1;          ///< -1 before the first run.
    bool m_IsFinishing = false;     ///< `onProgressEnd` of a run is being fired.
};

}  // namespace xgame::XGUI
