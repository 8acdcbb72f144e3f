#pragma once

#include "engine/device/SettingsFile.h"

namespace engine {

/// The app's one settings file, in its private storage. Main thread only.
class StoredSettings {
public:
    /// Read on first use; saved when the app is suspended, and after the last destroy step.
    static SettingsFile& Get();
};

}  // namespace engine
