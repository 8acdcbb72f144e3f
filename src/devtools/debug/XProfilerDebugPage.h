#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/world/Component.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace xgame {

class XProfilerLongClick;

/// The profiler's debug page: runs a script fetched from a developer's machine, starts and stops
/// the scripts' profiler, writes a snapshot of the asset cache, and steps the render resolution.
class XProfilerDebugPage : public engine::Component {
public:
    static constexpr const char* kInjectCacheKey = "XProfilerDebugPage.INjectCacheKey";
    /// Where the developer's machine serves the script.
    static constexpr const char* kInjectPath = "/res/Inject/LuaMain.lua";
    /// A longer answer is refused before it is checked.
    static constexpr int kMaxScriptBytes = 1 << 20;

    static void Describe(engine::TypeBuilder<XProfilerDebugPage>& type);

protected:
    void OnStart() override;

private:
    void FindControls();
    void Inject();
    engine::Routine InjectRoutine(std::string host);
    void SwitchProfiler();
    void SaveAssetCache();

    void SetUpResolution();
    void OnResolutionEdited(const std::string& text);
    void StepWidth(float step);
    void HoldWidth(float pressTime, float sign);
    void ApplyResolution();

    engine::Ref<engine::Button> m_InjectBtn;
    engine::Ref<engine::InputField> m_InjectText;
    engine::Ref<engine::Button> m_ProfilerBtn;
    engine::Ref<engine::Text> m_ProfilerBtnText;
    bool m_IsStartProfiler = false;
    engine::Ref<engine::Button> m_AssetCacheBtn;
    engine::Ref<engine::Button> m_ResAddButton;
    engine::Ref<XProfilerLongClick> m_ResAddLongClick;
    engine::Ref<engine::Button> m_ResSubButton;
    engine::Ref<XProfilerLongClick> m_ResSubLongClick;
    engine::Ref<engine::Text> m_ResSrcText;
    engine::Ref<engine::InputField> m_ResInputField;
    engine::Vector2 m_BaseResolution;
    /// The width asked for, and the height that follows from the base resolution.
    engine::Vector2 m_CurResolution;
};

}  // namespace xgame
