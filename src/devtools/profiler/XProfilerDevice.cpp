/*
 * Shows the system's properties as two parallel columns of text, filled when the page starts and
 * again whenever it is enabled.
 */
#include "devtools/profiler/XProfilerDevice.h"

#include "core/nodes/EngineExtension.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/SystemInfo.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

void XProfilerDevice::Describe(engine::TypeBuilder<XProfilerDevice>& type) {
    type.Method<&XProfilerDevice::Refresh>("Refresh")
        .Property<&XProfilerDevice::m_Text>("m_Text")
        .Property<&XProfilerDevice::m_TextValue>("m_TextValue");
}

void XProfilerDevice::OnStart() {
    m_Text = EngineExtension::FindComponent<engine::Text>(GetTransform(),
                                                          "Scroll View/Viewport/Content");
    m_TextValue = EngineExtension::FindComponent<engine::Text>(
        GetTransform(), "Scroll View/Viewport/Content/Text_value");
    Refresh();
}

void XProfilerDevice::OnEnable() {
    Refresh();
}

void XProfilerDevice::Refresh() {
    // OnEnable can come before OnStart has found the texts, and then there is nothing to fill yet.
    if (!m_Text || !m_TextValue) return;
    std::string names;
    std::string values;
    for (const auto& [name, value] : engine::SystemInfo::Rows()) {
        // Each property adds one line to both strings, which keeps a name level with its value; a
        // line break inside either would shift the rows below it.
        names += name + '\n';
        values += value + '\n';
    }
    m_Text->SetText(names);
    m_TextValue->SetText(values);
}

}  // namespace xgame
