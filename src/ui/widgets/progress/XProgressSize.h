#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace xgame::XGUI {

/// A bar that resizes its fill, with a rule for values that arrive during a run and a label
/// in a format of the caller's choosing. A run to a lower value wraps round, as on a level-up.
class XProgressSize : public engine::Component {
public:
    enum class PlayType { NONE, WaitPreFinish, COVER, OVERFLOW };
    static constexpr engine::Enumerator<PlayType> kPlayTypeNames[] = {
        {"NONE", PlayType::NONE},
        {"WAIT_PRE_FINISH", PlayType::WaitPreFinish},
        {"COVER", PlayType::COVER},
        {"OVERFLOW", PlayType::OVERFLOW}};
    enum class Direction { HORIZONTAL, VERTICAL };
    static constexpr engine::Enumerator<Direction> kDirectionNames[] = {
        {"HORIZONTAL", Direction::HORIZONTAL}, {"VERTICAL", Direction::VERTICAL}};
    enum class LabeStyle { Normal, Value };
    static constexpr engine::Enumerator<LabeStyle> kLabeStyleNames[] = {
        {"Normal", LabeStyle::Normal}, {"Value", LabeStyle::Value}};

    /// One waiting run: x the value, y the maximum, z the duration.
    struct ProgressRenderer {
        ProgressRenderer(engine::Vector3 ver, bool action) : waitVer(ver), isAction(action) {}
        engine::Vector3 waitVer;
        /// Fires `onProgressEnd` when this run ends and another follows.
        bool isAction;
    };

    static void Describe(engine::TypeBuilder<XProgressSize>& type);

    /// Once; a bar without `progress_img` is left unprepared.
    void InitUI();
    /// Shows a value at once; `duration` is not used.
    void InitValue(float tarVal, float maxVal, float duration);
    /// {0} is the value and {1} the maximum.
    void SetText(const std::string& str);
    /// A maximum of 0 stands for the value itself, or 1.
    void SetValue(float tarVal, float maxVal, float duration, bool isAction);
    void CleanWait() { m_WaitList.clear(); }
    void StopAnim();

    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Text> label;
    int interval = 0;
    bool isShowMax = true;
    engine::Callback<void()> onProgress;
    engine::Callback<void()> onProgressEnd;
    engine::Callback<void()> onProgressDone;

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Draw();
    void NextRun();
    void FinishRun(bool isAction);
    void ShowAtOnce(float value, float maxVal);

    PlayType m_PlayType = PlayType::WaitPreFinish;
    engine::Ease m_EaseType = engine::Ease::InExpo;
    Direction m_Direction = Direction::HORIZONTAL;
    LabeStyle m_LabeStyle = LabeStyle::Value;
    float m_CurVal = 0;
    float m_Duration = 0;
    std::string m_LabStr;
    float m_MaxValue = 100;
    float m_Value = 0;
    std::vector<ProgressRenderer> m_WaitList;  ///< Oldest first.
    engine::Vector2 m_OsizeDelta;
    engine::Ref<engine::Transform> m_ImgRect;
    engine::Ref<engine::Transform> m_Content;
    engine::TweenPtr m_Tween;
    bool m_ValidDraw = false;
    bool m_IsProRun = false;
};

}  // namespace xgame::XGUI
