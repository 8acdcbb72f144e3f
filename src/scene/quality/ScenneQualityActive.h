#pragma once

#include "core/quality/QualityManager.h"
#include "engine/world/Component.h"

namespace xgame {

/// Marks a scene object that is shown only at the levels it names, on devices with little
/// memory if it says so, and always at the highest level. `XSceneObjQuality` reads the marks.
class ScenneQualityActive : public engine::Component {
public:
    static constexpr int kDefaultMemorySize = 1024;

    static void Describe(engine::TypeBuilder<ScenneQualityActive>& type);

    /// Whether the object is shown at `level` on a device with `deviceMemory` megabytes.
    bool IsShown(QualityManager::QualityLevel level, int deviceMemory) const;

    int memorySize = kDefaultMemorySize;  ///< In megabytes; `LowMemory` shows at or below it.
    bool lowMemory = false;
    bool sLow = false;
    bool low = false;
    bool middle = false;
    bool high = false;
};

}  // namespace xgame
