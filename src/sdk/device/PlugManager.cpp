#include "sdk/device/PlugManager.h"

#include "core/Service.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

void PlugManager::Describe(engine::TypeBuilder<PlugManager>& type) {
    type.Property<&Instance>("Instance")
        .Property<+[] { return std::string(kCrashReportIdForIos); }>("crashReportIdForIos")
        .Property<+[] { return std::string(kCrashReportIdForAndroid); }>("crashReportIdForAndroid");
}

PlugManager& PlugManager::Instance() {
    return Service<PlugManager>::Get({.name = "PlugManager", .isUnderRoot = true});
}

}  // namespace xgame
