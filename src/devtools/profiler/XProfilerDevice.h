#pragma once

#include "engine/base/Ref.h"
#include "engine/world/Component.h"

namespace engine {
class Text;
}

namespace xgame {

/// The profiler's device page: the system's properties, names in one text and values in another.
class XProfilerDevice : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XProfilerDevice>& type);

    /// Lists the properties anew; nothing before the page has started.
    void Refresh();

private:
    void OnStart() override;
    void OnEnable() override;

    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Text> m_TextValue;
};

}  // namespace xgame
