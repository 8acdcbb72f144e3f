#pragma once

#include <optional>
#include <string>

#include "engine/base/Immortal.h"
#include "engine/script/Describable.h"

namespace xgame {

/// What the web service's version reply said at start-up. Scripts see the fields as static.
struct VorelPHPData {
    static void Describe(engine::TypeBuilder<VorelPHPData>& type);
    static VorelPHPData& Get() { return engine::Immortal<VorelPHPData>(); }

    /// `htPlatform` unless it is empty, else `platform`.
    static std::string GetLoginPlatform();

    // The iOS store-review presentation is switched off on every platform, whatever the reply says.
    static bool IsIosVerify() { return false; }
    static bool IsIosVerifyAddress() { return false; }
    static bool IsAndoridVerify() { return Get().verifyApp; }

    std::string versionData;  ///< The reply's raw text.
    std::string platform = "vesk01";
    std::optional<std::string> htPlatform;
    bool verifyApp = false;
    bool verifyAppAddress = false;
};

}  // namespace xgame
