/*
 * Fills a memory bar with three readings: the heap, Lua's memory and the process totals. OnStart
 * finds the controls by their paths below this component's node and draws once; OnFrame then
 * redraws whenever the interval has passed. One memory reading serves both the heap and the
 * totals, while the Lua part asks the virtual machine and keeps a peak of its own. A control that
 * was not found is skipped, so the others still update.
 */
#include "devtools/profiler/XProfilerState.h"

#include <algorithm>

#include "core/helpers/XUtility.h"
#include "core/lua/LuaEnvironment.h"
#include "core/nodes/EngineExtension.h"
#include "engine/base/Format.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/SystemInfo.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace xgame {
namespace {

constexpr std::int64_t kKilobyte = 1024;

// A whole of zero or less gives 0 instead of a division by zero. The division runs in double and
// is narrowed only at the end, so large byte counts lose little: 512 of 2048 gives 0.25.
float Fraction(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? static_cast<float>(static_cast<double>(part) / static_cast<double>(whole))
                     : 0.0f;
}

}  // namespace

void XProfilerState::Describe(engine::TypeBuilder<XProfilerState>& type) {
    type.Method<&XProfilerState::Refresh>("Refresh")
        .Property<&XProfilerState::GetLastTime>("m_LastTime")
        .Property<&XProfilerState::m_MaxLuaMemroy>("m_MaxLuaMemroy")
        .Property<&XProfilerState::m_TolvSlider>("m_TolvSlider")
        .Property<&XProfilerState::m_TolvText>("m_TolvText")
        .Property<&XProfilerState::m_LuaSlider>("m_LuaSlider")
        .Property<&XProfilerState::m_LuaText>("m_LuaText")
        .Property<&XProfilerState::m_TotalText>("m_TotalText");
}

void XProfilerState::OnStart() {
    m_LastTime = engine::Time::UnixNow();
    engine::Transform& bar = GetTransform();
    m_TolvSlider = EngineExtension::FindComponent<engine::Slider>(bar, "Tolv Heap/Slider");
    m_TolvText = EngineExtension::FindComponent<engine::Text>(bar, "Tolv Heap/Tolv Heap_Txt");
    m_LuaSlider = EngineExtension::FindComponent<engine::Slider>(bar, "Lua/Slider");
    m_LuaText = EngineExtension::FindComponent<engine::Text>(bar, "Lua/Lua Heap_Txt");
    m_TotalText = EngineExtension::FindComponent<engine::Text>(bar, "Total_Txt");
    Refresh();
}

void XProfilerState::OnFrame() {
    const double now = engine::Time::UnixNow();
    if (now - m_LastTime < kInterval) return;
    // Takes the present time, not the last time plus the interval, so a long stall is followed by
    // one refresh and not by a series of them.
    m_LastTime = now;
    Refresh();
}

void XProfilerState::Refresh() {
    const engine::SystemInfo::Memory memory = engine::SystemInfo::ReadMemory();
    if (m_TolvSlider) m_TolvSlider->SetValue(Fraction(memory.heapUsed, memory.heapSize));
    if (m_TolvText) {
        m_TolvText->SetText(engine::Format("Used: {0}  Heap: {1}",
                                           XUtility::FormatBytes(memory.heapUsed),
                                           XUtility::FormatBytes(memory.heapSize)));
    }
    RefreshLua();
    if (m_TotalText) {
        m_TotalText->SetText(engine::Format("Allocated：{0}\nUnusedReserved：{1}\nReserved：{2}",
                                            XUtility::FormatBytes(memory.allocated),
                                            XUtility::FormatBytes(memory.unusedReserved),
                                            XUtility::FormatBytes(memory.reserved)));
    }
}

void XProfilerState::RefreshLua() {
    const engine::LuaVm* lua = LuaEnvironment::Instance() ? LuaEnvironment::LuaEnv() : nullptr;
    // Without a virtual machine the slider, the text and the peak stay as they were.
    if (!lua) return;
    const std::int64_t current = lua->GetHeapKilobytes() * kKilobyte;
    // The peak is raised before the fraction is taken, so the slider cannot pass 1. The first
    // reading fills it; after a peak of 80 MB, a reading of 20 MB gives 0.25.
    m_MaxLuaMemroy = std::max(m_MaxLuaMemroy, current);
    if (m_LuaSlider) m_LuaSlider->SetValue(Fraction(current, m_MaxLuaMemroy));
    if (m_LuaText) {
        m_LuaText->SetText(engine::Format("  Cur: {0}\nHeap: {1}", XUtility::FormatBytes(current),
                                          XUtility::FormatBytes(m_MaxLuaMemroy)));
    }
}

}  // namespace xgame
