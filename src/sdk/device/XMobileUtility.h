#pragma once

#include <optional>
#include <string>

#include "engine/script/Describable.h"

namespace xgame {

/// Services of the phone, reached through the host. Each throws when the host's call fails.
class XMobileUtility {
public:
    static void Describe(engine::TypeBuilder<XMobileUtility>& type);

    static void CopyClipboard(const std::string& value);

    /// Takes effect later, on the host's UI thread.
    static void SetApplicationBrightness(float brightness);
    /// The system's setting in 256ths, so just under 1 at its brightest.
    static float GetApplicationBrightness();
    /// What the app's own window asks for.
    static float GetActivityBrightness();

    static void RestartApplication();
    /// Restarts through the alarm service.
    static void RestartApplicationFull();

    static bool CheckPermission(const std::optional<std::string>& name);
    static int GetTargetSdkVersion();
    static int GetBuildSdkVersion();
};

}  // namespace xgame
