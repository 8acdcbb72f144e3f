#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Curve.h"
#include "engine/world/Component.h"

namespace engine {
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame::fight {

class FtExpText;

/// Experience gains as a column that scrolls up: each gain waits its turn, at most one comes in
/// per frame, the column speeds up as it fills, older lines are pushed up to keep `gap` between
/// neighbours, and after a second a line fades and goes back to the pool.
class FtExpShow : public engine::Component {
public:
    struct WaitExp {
        std::string text;
        float birthTime = 0;
        float startTime = 0;
        engine::Ref<FtExpText> expText;
        std::string topColor;
        std::string bottomColor;
    };

    static void Describe(engine::TypeBuilder<FtExpShow>& type);

    FtExpShow();

    /// Queues a gain `timeGap` seconds after the ones already waiting; empty colours keep the
    /// template's.
    void Create(const std::string& text, float timeGap, const std::string& topColor,
                const std::string& bottomColor);
    void Hide();
    void Show() { isHide = false; }
    /// Every shown line goes back to the pool.
    void CleanAll();

    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    const std::vector<WaitExp>& GetShown() const { return m_Texts; }
    const std::vector<WaitExp>& GetWaiting() const { return m_WaitingTexts; }
    int GetPoolCount() const { return static_cast<int>(m_PoolList.size()); }

    engine::Ref<engine::Transform> textParent;
    engine::Ref<engine::SceneNode> templateNode;
    /// Hundredths of opacity per second.
    float alphaSpeed = 100;
    float spdFactorFast = 160;
    float spdFactorNormal = 145;
    float spdFactorLow = 130;
    float gap = 30;
    engine::Curve scaleCurve;
    /// A factor of the speed; 0 counts as 1.
    float resolution = 0;
    bool isHide = false;

private:
    void OnStart() override;
    void OnFrame() override;

    void RecomputeSpeed();
    void DestroyOldPooled(float time);
    void ShowNextWaiting(float time);
    /// Returns whether the line is still shown.
    bool StepShown(size_t index, float deltaTime, float time);
    FtExpText* TakeText();
    void Pool(FtExpText& text, float time);

    std::vector<WaitExp> m_Texts;
    std::vector<WaitExp> m_WaitingTexts;
    float m_Speed = 1;
    std::vector<engine::Ref<FtExpText>> m_PoolList;
};

}  // namespace xgame::fight
