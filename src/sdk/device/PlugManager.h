#pragma once

#include "engine/world/Component.h"

namespace xgame {

/// Carries the crash-report service's application ids, which its operators supply.
class PlugManager : public engine::Component {
public:
    static constexpr char kCrashReportIdForIos[] = "";
    static constexpr char kCrashReportIdForAndroid[] = "";

    static void Describe(engine::TypeBuilder<PlugManager>& type);
    static PlugManager& Instance();
};

}  // namespace xgame
