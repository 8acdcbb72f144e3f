/*
 * Queues short text lines and shows them as a column of pooled text objects. Create puts a request
 * in the waiting list, and OnFrame later moves it to the shown list, steps the shown lines and
 * trims the pool. A line travels from waiting to shown to pool, and a pooled object is reused
 * before the template is cloned again. Times come from the FtTime clock, so birth, start and pool
 * times can be compared with one another.
 */
#include "fight/texts/FtExpShow.h"

#include "core/fight/FtTime.h"
#include "engine/math/Quaternion.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "fight/texts/FtExpText.h"

namespace xgame::fight {

using XGame::Fight::Util::FtTime;

namespace {

// Pooled lines are checked once in this many frames, not on each one.
constexpr int kPoolPeriod = 9;
// Seconds an unused line may wait in the pool before its node is destroyed.
constexpr float kPoolLife = 30;
/// Seconds a line stays opaque.
constexpr float kOpaqueTime = 1;
// A line leaves the column once its opacity has dropped to this value, well before it is fully
// transparent.
constexpr float kLeaveAlpha = 0.6f;
constexpr size_t kManyShown = 6;
constexpr size_t kFewShown = 3;

// A text without a rectangle counts as being at height 0, and RaiseBy leaves such a text where it
// is.
float AnchoredY(const FtExpText& text) {
    const engine::Transform* rect = text.GetRect();
    return rect && rect->HasRect() ? rect->GetAnchoredPosition().y : 0;
}

void RaiseBy(FtExpText& text, float amount) {
    engine::Transform* rect = text.GetRect();
    if (!rect || !rect->HasRect()) return;
    rect->SetAnchoredPosition(rect->GetAnchoredPosition() + engine::Vector2(0, amount));
}

}  // namespace

void FtExpShow::Describe(engine::TypeBuilder<FtExpShow>& type) {
    // The quoted names are what gets registered, so `resolution` is known as `_resolution`.
    // `m_speed` and `speed` both reach m_Speed.
    type.StoredField<&FtExpShow::textParent>("m_textParent")
        .StoredField<&FtExpShow::templateNode>("m_template")
        .Stored<&FtExpShow::m_Speed>("m_speed")
        .Property<&FtExpShow::GetSpeed, &FtExpShow::SetSpeed>("speed")
        .StoredField<&FtExpShow::alphaSpeed>("alphaSpeed")
        .StoredField<&FtExpShow::spdFactorFast>("spdFactorFast")
        .StoredField<&FtExpShow::spdFactorNormal>("spdFactorNormal")
        .StoredField<&FtExpShow::spdFactorLow>("spdFactorLow")
        .StoredField<&FtExpShow::gap>("gap")
        .StoredField<&FtExpShow::scaleCurve>("scaleCurve")
        .StoredField<&FtExpShow::resolution>("_resolution")
        .Field<&FtExpShow::isHide>("isHide")
        .Property<&FtExpShow::GetPoolCount>("poolCount")
        .Method<&FtExpShow::Create>("Create(text, timeGap, topColor, bottomColor)")
        .Method<&FtExpShow::Hide>("Hide")
        .Method<&FtExpShow::Show>("Show")
        .Method<&FtExpShow::CleanAll>("CleanAll");
}

// The curve is read with a line's age in seconds, and its value becomes the scale on all three
// axes.
FtExpShow::FtExpShow() : scaleCurve(engine::Curve::Linear(0, 0, 3, 40)) {}

void FtExpShow::OnStart() {
    // The template serves just as a source for clones, so it is switched off itself.
    if (templateNode) templateNode->SetActive(false);
}

void FtExpShow::Create(const std::string& text, float timeGap, const std::string& topColor,
                       const std::string& bottomColor) {
    if (isHide) return;
    const float now = FtTime::s_Time;
    WaitExp wait;
    wait.text = text;
    wait.birthTime = now;
    // The delay grows with the queue: three calls at time 10 with a gap of 0.2 get start times 10,
    // 10.2 and 10.4.
    wait.startTime = now + static_cast<float>(m_WaitingTexts.size()) * timeGap;
    wait.topColor = topColor;
    wait.bottomColor = bottomColor;
    m_WaitingTexts.push_back(std::move(wait));
    RecomputeSpeed();
}

// Counts lines on show, not those waiting, and runs from Create, so a speed set through SetSpeed
// lasts until the next accepted gain. With the default factors and a resolution of 2, four shown
// lines give 145 * 2 = 290.
void FtExpShow::RecomputeSpeed() {
    const size_t shown = m_Texts.size();
    const float factor = shown >= kManyShown ? spdFactorFast
                         : shown < kFewShown ? spdFactorLow
                                             : spdFactorNormal;
    m_Speed = factor * (resolution == 0 ? 1 : resolution);
}

void FtExpShow::Hide() {
    CleanAll();
    isHide = true;
}

void FtExpShow::CleanAll() {
    const float now = FtTime::s_Time;
    // The list is emptied before the loop, which then works on its own copy.
    for (const WaitExp& shown : std::exchange(m_Texts, {})) {
        if (shown.expText) Pool(*shown.expText, now);
    }
}

void FtExpShow::OnFrame() {
    const float time = FtTime::s_Time;
    const float deltaTime = FtTime::s_DeltaTime;
    if (FtTime::s_FrameCount % kPoolPeriod == 0) DestroyOldPooled(time);
    ShowNextWaiting(time);
    // Runs from newest to oldest. An erase then moves no index still to be visited, and a push on
    // an older neighbour is passed further up the column within the same frame.
    for (size_t i = m_Texts.size(); i-- > 0;) {
        if (!StepShown(i, deltaTime, time)) m_Texts.erase(m_Texts.begin() + static_cast<long>(i));
    }
}

void FtExpShow::DestroyOldPooled(float time) {
    std::erase_if(m_PoolList, [time](const engine::Ref<FtExpText>& text) {
        if (!text) return true;
        if (time - text->poolTime <= kPoolLife) return false;
        // The node goes first, while the handle still leads to it; returning true then drops the
        // handle from the list.
        engine::Destroy(&text->GetNode());
        return true;
    });
}

void FtExpShow::ShowNextWaiting(float time) {
    for (auto it = m_WaitingTexts.begin(); it != m_WaitingTexts.end(); ++it) {
        if (it->startTime > time) continue;
        FtExpText* text = TakeText();
        // With no object to show, the entry stays queued and is tried again next frame.
        if (!text) return;
        text->SetTextValue(it->text);
        if (!it->topColor.empty()) text->TopColor(it->topColor);
        if (!it->bottomColor.empty()) text->BottomColor(it->bottomColor);
        // The reset has to come before Visible, because both set the position and the last one
        // wins.
        text->DoReset();
        text->Visible(true);
        // The entry is moved out before the erase, which would otherwise destroy it.
        WaitExp shown = std::move(*it);
        m_WaitingTexts.erase(it);
        shown.expText = text;
        // Age counts from the moment of showing, so time spent in the queue neither fades nor
        // scales the line.
        shown.birthTime = time;
        text->birthTime = time;
        m_Texts.push_back(std::move(shown));
        return;
    }
}

bool FtExpShow::StepShown(size_t index, float deltaTime, float time) {
    const engine::Ref<FtExpText> text = m_Texts[index].expText;
    if (!text) return false;
    if (index > 0) {
        if (const auto& older = m_Texts[index - 1].expText) {
            const float above = AnchoredY(*older) - AnchoredY(*text);
            // With a gap of 30, an older line at 45 and this one at 25 are 20 apart, so the older
            // one is raised by 10.
            if (above < gap) RaiseBy(*older, gap - above);
        }
    }
    const float age = time - m_Texts[index].birthTime;
    if (age > kOpaqueTime) {
        // At the default alphaSpeed of 100 this is 1 per second, so a line drops from 1 to 0.6 in
        // about 0.4 seconds.
        const float fade = deltaTime * alphaSpeed * 0.01f;
        text->alpha -= fade;
        if (text->alpha <= kLeaveAlpha) {
            Pool(*text, time);
            return false;
        }
        // `alpha` is the running tally and the canvas group gets the same decrease. DoReset sets
        // both back to 1, which keeps them in step.
        text->SetAlpha(fade);
    }
    RaiseBy(*text, m_Speed * deltaTime);
    const float scale = scaleCurve.Evaluate(age);
    text->GetTransform().SetLocalScale({scale, scale, scale});
    return true;
}

// Reuses the object that has been pooled longest and discards empty handles on the way. Returns
// null when the pool is used up and there is no template.
FtExpText* FtExpShow::TakeText() {
    while (!m_PoolList.empty()) {
        const engine::Ref<FtExpText> text = m_PoolList.front();
        m_PoolList.erase(m_PoolList.begin());
        if (text) return text.Get();
    }
    if (!templateNode) return nullptr;
    const engine::Ref<engine::SceneNode> node = templateNode->Clone(textParent.Get());
    engine::Transform& transform = node->GetTransform();
    transform.SetLocalPosition(engine::Vector3::Zero());
    transform.SetLocalScale(engine::Vector3::One());
    transform.SetLocalRotation(engine::Quaternion::Identity());
    node->SetActive(true);
    if (auto* text = node->GetComponent<FtExpText>()) return text;
    return &node->AddComponent<FtExpText>();
}

void FtExpShow::Pool(FtExpText& text, float time) {
    text.DoReset();
    // Must follow DoReset, which puts the line at the column's origin with full opacity; the other
    // way round, the pooled line would stay in view.
    text.Visible(false);
    text.poolTime = time;
    m_PoolList.emplace_back(&text);
}

}  // namespace xgame::fight
