#include "devtools/debug/XProfilerDebugPage.h"

#include <cmath>
#include <optional>

#include "core/XLogger.h"
#include "core/config/AssetDefine.h"
#include "core/config/ServiceSettings.h"
#include "core/lua/LuaEnvironment.h"
#include "core/storage/LocalCacheUtility.h"
#include "devtools/debug/AssetProfilerDetail.h"
#include "devtools/debug/XProfilerLongClick.h"
#include "devtools/profiler/XProfiler.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/LocalTime.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Paths.h"
#include "engine/base/Sha256.h"
#include "engine/base/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/input/InputField.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/Screen.h"
#include "engine/script/TypeBuilder.h"
#include "engine/web/WebRequest.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace xgame {
namespace {

/// Past this many seconds of holding, a step is ten.
constexpr float kFastHoldSeconds = 3;
constexpr float kFastStep = 10;

template <class T>
engine::Ref<T> FindAt(engine::Transform& root, std::string_view path) {
    engine::Transform* child = root.Find(path);
    return child ? child->GetNode().GetComponent<T>() : nullptr;
}

/// The screen's size when the profiler is first used; every resolution step scales from it.
void RunLua(std::string_view chunk, std::string_view name) {
    engine::LuaVm* lua = LuaEnvironment::LuaEnv();
    if (!lua) return;
    try {
        lua->Run(chunk, name);
    } catch (const std::exception& error) {
        XLogger::ERROR(error.what());
    }
}

}  // namespace

void XProfilerDebugPage::Describe(engine::TypeBuilder<XProfilerDebugPage>&) {}

void XProfilerDebugPage::OnStart() {
    FindControls();
    if (m_InjectText) {
        const std::string host = LocalCacheUtility::GetString(kInjectCacheKey);
        if (!host.empty()) m_InjectText->SetText(host);
    }
    if (m_InjectBtn) m_InjectBtn->onClick.Add(this, &XProfilerDebugPage::Inject);
    if (m_ProfilerBtn) m_ProfilerBtn->onClick.Add(this, &XProfilerDebugPage::SwitchProfiler);
    if (m_AssetCacheBtn) m_AssetCacheBtn->onClick.Add(this, &XProfilerDebugPage::SaveAssetCache);
    SetUpResolution();
}

void XProfilerDebugPage::FindControls() {
    engine::Transform& root = GetTransform();
    m_InjectBtn = FindAt<engine::Button>(root, "InjectBtn");
    m_InjectText = FindAt<engine::InputField>(root, "InjectBtn/InputField");
    m_ProfilerBtn = FindAt<engine::Button>(root, "SProfiler");
    m_ProfilerBtnText = FindAt<engine::Text>(root, "SProfiler/Text");
    m_AssetCacheBtn = FindAt<engine::Button>(root, "AssetProfiler");
    m_ResAddButton = FindAt<engine::Button>(root, "Resolution/AddButton");
    m_ResAddLongClick = FindAt<XProfilerLongClick>(root, "Resolution/AddButton");
    m_ResSubButton = FindAt<engine::Button>(root, "Resolution/AddButton_2");
    m_ResSubLongClick = FindAt<XProfilerLongClick>(root, "Resolution/AddButton_2");
    m_ResSrcText = FindAt<engine::Text>(root, "Resolution/Text");
    m_ResInputField = FindAt<engine::InputField>(root, "Resolution/InputField");
}

void XProfilerDebugPage::Inject() {
    if (!m_InjectText) return;
    std::string host = m_InjectText->GetText();
    if (host.empty()) return;
    LocalCacheUtility::SaveString(kInjectCacheKey, host);
    StartRoutine(InjectRoutine(std::move(host)));
}

engine::Routine XProfilerDebugPage::InjectRoutine(std::string host) {
    const auto request = engine::WebRequest::Get("http://" + host + kInjectPath);
    request->SetSizeLimit(kMaxScriptBytes);
    co_await request->Send();
    if (const std::string error = request->GetError(); !error.empty()) {
        XLogger::ERROR(error);
        co_return;
    }
    // The script comes over plain HTTP, so only the one whose digest the build carries may run.
    const std::string& trusted = ServiceSettings::Get().injectDigest;
    const std::string script = request->GetText();
    if (trusted.empty()) {
        XLogger::ERROR("XProfilerDebugPage.Inject: no digest of a trusted script is configured");
        co_return;
    }
    if (engine::Sha256Of(script) != engine::ToLower(trusted)) {
        XLogger::ERROR("XProfilerDebugPage.Inject: the script's digest is not the trusted one");
        co_return;
    }
    RunLua(script, "Inject");
}

void XProfilerDebugPage::SwitchProfiler() {
    if (!LuaEnvironment::LuaEnv()) return;
    m_IsStartProfiler = !m_IsStartProfiler;
    if (m_ProfilerBtnText)
        m_ProfilerBtnText->SetText(m_IsStartProfiler ? "StopSave" : "LuaProfiler");
    RunLua(m_IsStartProfiler ? "local profiler = require('perf.profiler') profiler.start()"
                             : "local profiler = require('perf.profiler') profiler.save()",
           "chunk");
}

void XProfilerDebugPage::SaveAssetCache() {
    const std::string folder = engine::JoinPath(
        AssetManagement::AssetDefine::GetPersistentDataPath(), "AssetCacheProfiler");
    engine::MakeFolders(folder);
    const std::string name = engine::LocalTime::Now().ToString("yyyyMMddHHmmss") + ".assetcache";
    const std::string path = engine::JoinPath(folder, name);
    // The log console and developers' scripts look for this text as it stands.
    engine::LogInfo(engine::Format("sava path: {0}", path));
    AssetProfilerDetail::Serialize(path);
}

void XProfilerDebugPage::SetUpResolution() {
    m_BaseResolution = XProfiler::GetResolution();
    m_CurResolution = m_BaseResolution;
    if (m_ResSrcText) {
        m_ResSrcText->SetText(engine::Format("{0} x {1}", m_BaseResolution.x, m_BaseResolution.y));
    }
    if (m_ResInputField)
        m_ResInputField->onEndEdit.Add(this, &XProfilerDebugPage::OnResolutionEdited);
    if (m_ResAddButton) m_ResAddButton->onClick.Add(this, [this] { StepWidth(1); });
    if (m_ResSubButton) m_ResSubButton->onClick.Add(this, [this] { StepWidth(-1); });
    if (m_ResAddLongClick) {
        m_ResAddLongClick->onLongFrameTrigger = {
            this, [this](float pressTime) { HoldWidth(pressTime, 1); }};
    }
    if (m_ResSubLongClick) {
        m_ResSubLongClick->onLongFrameTrigger = {
            this, [this](float pressTime) { HoldWidth(pressTime, -1); }};
    }
    ApplyResolution();
}

void XProfilerDebugPage::OnResolutionEdited(const std::string& text) {
    const std::string entered = text.empty() ? engine::Format("{0}", m_CurResolution.x) : text;
    // Anything else, such as the "W x H" that the field shows, is left alone.
    const std::optional<int> width = engine::ParseInt(entered);
    if (!width) return;
    m_CurResolution.x = static_cast<float>(*width);
    ApplyResolution();
}

void XProfilerDebugPage::StepWidth(float step) {
    m_CurResolution.x += step;
    ApplyResolution();
}

void XProfilerDebugPage::HoldWidth(float pressTime, float sign) {
    const bool isFast = static_cast<float>(engine::Time::Now()) - pressTime > kFastHoldSeconds;
    StepWidth(sign * (isFast ? kFastStep : 1));
}

void XProfilerDebugPage::ApplyResolution() {
    const float height = m_BaseResolution.y * (m_CurResolution.x / m_BaseResolution.x);
    m_CurResolution.y = std::trunc(height) + 0.0f;  // No "-0" in the field.
    if (m_ResInputField) {
        m_ResInputField->SetText(engine::Format("{0} x {1}", m_CurResolution.x, m_CurResolution.y));
    }
    // Saturating, since a typed width may lie beyond what an integer holds as a float.
    engine::Screen::SetResolution(engine::SaturateCast<int>(m_CurResolution.x),
                                  engine::SaturateCast<int>(m_CurResolution.y), false);
}

}  // namespace xgame
