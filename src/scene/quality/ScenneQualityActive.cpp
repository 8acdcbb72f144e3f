/*
 * Exposes the level marks as stored fields and decides from them whether an object is shown.
 */
#include "scene/quality/ScenneQualityActive.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void ScenneQualityActive::Describe(engine::TypeBuilder<ScenneQualityActive>& type) {
    using S = ScenneQualityActive;
    type.StoredField<&S::memorySize>("memorySize")
        .StoredField<&S::lowMemory>("LowMemory")
        .StoredField<&S::sLow>("SLow")
        .StoredField<&S::low>("Low")
        .StoredField<&S::middle>("Middle")
        .StoredField<&S::high>("High");
}

bool ScenneQualityActive::IsShown(QualityManager::QualityLevel level, int deviceMemory) const {
    using Level = QualityManager::QualityLevel;
    // One matching condition is enough. With only `lowMemory` set and the default 1024, a 1024
    // megabyte device shows the object at any level, a 2048 one only at Shigh.
    return (lowMemory && deviceMemory <= memorySize) || (sLow && level == Level::SLow) ||
           (low && level == Level::Low) || (middle && level == Level::Middle) ||
           (high && level == Level::High) || level == Level::Shigh;
}

}  // namespace xgame
