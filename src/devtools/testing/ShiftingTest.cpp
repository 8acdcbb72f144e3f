/*
 * Drives a node along its forward axis through timed segments parsed from text. StartRun turns the
 * strings into records laid end to end on the fixed clock, and OnFixedStep integrates whichever
 * record covers the present time, then drops the finished ones. The buttons drawn by OnGui call
 * StartRun and ResetRun, while two flags separate a run in motion from a run whose length is still
 * worth showing.
 */
#include "devtools/testing/ShiftingTest.h"

#include <optional>

#include "core/XLogger.h"
#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/canvas/ImmediateGui.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace xgame {
namespace {

constexpr float kThousandths = 1000;
constexpr int kTimeTextLength = 20;
constexpr std::string_view kTimePrefix = "运行时长：";

/// Start speed, acceleration and duration, in whole units.
std::optional<std::array<float, 3>> ParseSegment(const std::string& entry) {
    // Fields past the third are ignored. "1000,500,2000" gives a start speed of 1, an acceleration
    // of 0.5 and a duration of 2 seconds.
    const auto fields = engine::Split(entry, ',');
    if (fields.size() < 3) return std::nullopt;
    std::array<float, 3> values{};
    for (size_t i = 0; i < values.size(); ++i) {
        const auto value = engine::ParseInt(fields[i]);
        if (!value) return std::nullopt;
        values[i] = static_cast<float>(*value) / kThousandths;
    }
    return values;
}

}  // namespace

void ShiftingTest::ShitingData::Describe(engine::TypeBuilder<ShitingData>& type) {
    type.Field<&ShitingData::v0>("V0")
        .Field<&ShitingData::accelerate>("accelerate")
        .Field<&ShitingData::endTime>("endTime")
        .Field<&ShitingData::startTime>("startTime")
        .Field<&ShitingData::speed>("speed");
}

void ShiftingTest::Describe(engine::TypeBuilder<ShiftingTest>& type) {
    type.StoredField<&ShiftingTest::m_Sparams>("sparams")
        .Property<&ShiftingTest::m_Items>("items")
        .Property<&ShiftingTest::m_MTransform>("mtransform")
        .Property<&ShiftingTest::m_BorthPos>("borthPos")
        .Property<&ShiftingTest::m_EnableB>("EnableB")
        .Property<&ShiftingTest::m_StartTotalTime>("startTotalTime")
        .Method<&ShiftingTest::StartRun>("StartRun")
        .Method<&ShiftingTest::ResetRun>("ResetRun");
}

void ShiftingTest::OnStart() {
    m_MTransform = &GetTransform();
    // Kept for ResetRun, which returns the node here.
    m_BorthPos = GetTransform().GetPosition();
}

void ShiftingTest::OnGui() {
    using Gui = engine::ImmediateGui;
    Gui::Space(100);
    if (Gui::Button("匀变速运动", {400, 200})) StartRun();
    Gui::TextField(GetTimeText(), kTimeTextLength);
    Gui::Space(200);
    if (Gui::Button("复位", {400, 100})) ResetRun();
}

std::string ShiftingTest::GetTimeText() const {
    // m_HasRun outlives the motion, so the final length stays on show until ResetRun.
    if (!m_HasRun) return std::string(kTimePrefix) + "0.0";
    return engine::Format("{0}{1}", kTimePrefix, m_StartTotalTime);
}

// Starting during a run discards the segments in progress. The node is not moved back first, so a
// second run carries on from wherever the last one left it.
void ShiftingTest::StartRun() {
    m_StartTotalTime = 0;
    m_Items.clear();
    auto startTime = static_cast<float>(engine::Time::FixedNow());
    for (size_t i = 0; i < m_Sparams.size(); ++i) {
        const auto segment = ParseSegment(m_Sparams[i]);
        if (!segment) {
            XLogger::ERROR(engine::Format("ShiftingTest sparams[{0}] \"{1}\" is not three integers",
                                          i, m_Sparams[i]));
            // A skipped entry takes up no time, since startTime has not moved; the next good entry
            // follows the last good one directly.
            continue;
        }
        const auto [v0, accelerate, duration] = *segment;
        auto item = std::make_shared<ShitingData>();
        item->v0 = v0;
        item->accelerate = accelerate;
        item->startTime = startTime;
        item->endTime = startTime + duration;
        item->speed = v0;
        m_Items.push_back(std::move(item));
        // Chains the segments: starting at 10 with durations 2 and 3 gives the spans 10 to 12 and
        // 12 to 15.
        startTime += duration;
    }
    m_EnableB = true;
    m_HasRun = true;
}

void ShiftingTest::ResetRun() {
    GetTransform().SetPosition(m_BorthPos);
    m_StartTotalTime = 0;
    m_Items.clear();
    m_EnableB = false;
    m_HasRun = false;
}

void ShiftingTest::OnFixedStep() {
    if (!m_EnableB) return;
    const auto now = static_cast<float>(engine::Time::FixedNow());
    const float step = engine::Time::GetFixedDelta();
    for (const auto& item : m_Items) {
        if (now < item->startTime || now > item->endTime) continue;
        // Speed is updated before position, so the step already moves at the new speed: from 1
        // with acceleration 0.5 and a step of 0.02, speed becomes 1.01 and the node moves 0.0202.
        item->speed += item->accelerate * step;
        GetTransform().SetPosition(GetTransform().GetPosition() +
                                   GetTransform().GetForward() * item->speed * step);
    }
    // Removal waits until the loop over the same vector is done. Once the list is empty the flag
    // drops and later steps return early, which freezes the shown time.
    std::erase_if(m_Items, [now](const auto& item) { return now > item->endTime; });
    if (m_Items.empty()) m_EnableB = false;
    m_StartTotalTime += step;
}

}  // namespace xgame
