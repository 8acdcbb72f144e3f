#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/script/Describable.h"

namespace xgame {

/// The one graphics quality level of the app, with per-subject overrides (custom levels) and the
/// change event that quality-driven components follow. Both are kept in the stored settings. Main
/// thread only.
class QualityManager {
public:
    /// Higher is richer; consumers compare the numbers.
    enum class QualityLevel : std::int32_t {
        Invalid = -1,
        None = 0,
        SLow = 1,
        Low = 2,
        Middle = 3,
        High = 4,
        Shigh = 5,
    };
    using LevelMap = engine::OrderedMap<std::string, QualityLevel>;

    /// One stored custom level.
    struct CustomSerializeData {
        static void Describe(engine::TypeBuilder<CustomSerializeData>& type);

        std::string name;
        QualityLevel level = QualityLevel::None;
    };

    /// The stored custom levels, in the order they were first set.
    struct CustomSerializeList {
        static void Describe(engine::TypeBuilder<CustomSerializeList>& type);

        std::vector<CustomSerializeData> list;
    };

    /// The stored setting of the current level, an integer.
    static constexpr std::string_view CACHEKEY = "QualityManager.currentLevel";
    /// The stored setting of the custom levels, a JSON text.
    static constexpr std::string_view kCacheKeyCustom = "QualityManager.customLevels";

    static void Describe(engine::TypeBuilder<QualityManager>& type);

    static QualityLevel GetCurrentLevel();
    static QualityLevel GetLastLevel();
    static int GetCurrentLevelInt() { return static_cast<int>(GetCurrentLevel()); }
    static int GetLastLevelInt() { return static_cast<int>(GetLastLevel()); }
    /// The custom levels by subject; nil until the first is set.
    static const std::optional<LevelMap>& GetQualityMap();

    /// Raised with (last, current) after the level or a custom level changes. Assigning replaces
    /// every subscriber; a subscriber may unsubscribe or add others while it runs.
    static inline engine::Callback<void(QualityLevel last, QualityLevel current)> s_OnChange;

    /// Reads the stored level (a missing or 0 one counts as `Low`) and the stored custom levels,
    /// without raising `onChange`. Runs by itself the first time the level is asked for.
    static void LoadSaveQuality();
    /// Does nothing when the level is the current one.
    static void SetQuality(QualityLevel level, bool isSendEvent = true, bool isSave = true);
    /// Any integer, unchecked: consumers compare the numbers.
    static void SetQuality(int level, bool isSendEvent = true, bool isSave = true) {
        SetQuality(static_cast<QualityLevel>(level), isSendEvent, isSave);
    }
    /// Sets one subject's level, without storing it. A change raises `onChange` with the global
    /// pair; subscribers read the custom level back with `GetCustomQuality`.
    static void SetCustomQuality(const std::string& qualityName, QualityLevel level,
                                 bool isSendEvent = true);
    /// The subject's level, or `level` when it has none.
    static QualityLevel GetCustomQuality(const std::string& qualityName,
                                         QualityLevel level = QualityLevel::Invalid);
    /// Stores every custom level; without any, what was stored stays.
    static void SaveCustomQuality();

private:
    struct Levels;
    /// The state, loaded on first use.
    static Levels& Loaded();
    static Levels& State();
    static void Announce();
};

}  // namespace xgame
