#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/LocalTime.h"
#include "engine/script/Describable.h"

namespace xgame {

/// The app's stored settings, and entries that expire. Main thread only.
class LocalCacheUtility {
public:
    /// An expiring entry.
    struct SaveData {
        static void Describe(engine::TypeBuilder<SaveData>& type);
        std::string ToString() const;

        int time = 0;  ///< When it expires, in Unix seconds.
        std::string data;
    };

    static void Describe(engine::TypeBuilder<LocalCacheUtility>& type);

    static void SaveFloat(const std::string& key, float value);
    static void SaveInt(const std::string& key, int value);
    static void SaveString(const std::string& key, const std::string& value);

    // A missing key gives 0, or the empty text.
    static float GetFloat(const std::string& key);
    static int GetInt(const std::string& key);
    static std::string GetString(const std::string& key);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Also removes what other services have stored.
    static void DeleteAll();
    /// Writes the settings now, rather than when the app is suspended or quits.
    static void SaveAll();

    /// Unix seconds.
    static int GetTimeStamp();
    /// Throws when the text is no whole number of Unix seconds.
    static engine::LocalTime StampToDateTime(const std::string& stamp);

    static void SaveTimeData(const std::string& key, const std::string& data, int64_t seconds);
    /// The entry, expired or not; nothing when it is missing or damaged.
    static std::optional<SaveData> GetTimeData(const std::string& key);

    /// Stores an entry that lasts `day` - 1 days: with 1 it marks today, for `GetSameDay`.
    static void SaveDay(const std::string& key, int day);
    /// Whether there is an entry that has not expired.
    static bool GetDay(const std::string& key);
    /// Whether there is an entry whose time falls on today's local date.
    static bool GetSameDay(const std::string& key);
};

}  // namespace xgame
