#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/world/Component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace xgame {

/// The overlay's memory bar: the program's heap, Lua's memory against the most it has used, and
/// the whole process. Refreshed at most once a second.
class XProfilerState : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XProfilerState>& type);

    void Refresh();
    /// When it last refreshed, in seconds of the calendar clock.
    double GetLastTime() const { return m_LastTime; }

    /// Seconds between refreshes.
    static constexpr double kInterval = 1;

private:
    void OnStart() override;
    void OnFrame() override;

    void RefreshLua();

    double m_LastTime = 0;
    engine::Ref<engine::Slider> m_TolvSlider;
    engine::Ref<engine::Text> m_TolvText;
    /// Bytes; 64 bits, since Lua may pass 2 GB.
    std::int64_t m_MaxLuaMemroy = 0;
    engine::Ref<engine::Slider> m_LuaSlider;
    engine::Ref<engine::Text> m_LuaText;
    engine::Ref<engine::Text> m_TotalText;
};

}  // namespace xgame
