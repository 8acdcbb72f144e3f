/*
 * Wraps the engine's stored settings in static calls by key and builds expiring entries on top of
 * them. Such an entry is a JSON text with an expiry stamp and a payload, written by `SaveTimeData`
 * and read by `GetTimeData`. `SaveDay` writes one with an empty payload; `GetDay` compares its
 * stamp with the present second, `GetSameDay` its local date with today's. Plain values and
 * entries share the same keys.
 */
#include "core/storage/LocalCacheUtility.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/device/StoredSettings.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace xgame {
namespace {

using engine::LocalTime;
using engine::StoredSettings;

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kMillisecondsPerSecond = 1000;

// A value beyond the range of `int` stops at the limit instead of wrapping round.
int ToStamp(double seconds) {
    return engine::SaturateCast<int>(seconds);
}

LocalTime ToLocalTime(int stamp) {
    // The constant is 64-bit and so is the product: 2,147,483,647 seconds become 2,147,483,647,000
    // milliseconds without overflow.
    return LocalTime::FromUnixMilliseconds(stamp * kMillisecondsPerSecond);
}

}  // namespace

void LocalCacheUtility::SaveData::Describe(engine::TypeBuilder<SaveData>& type) {
    type.Constructor<>()
        .StoredField<&SaveData::time>("time")
        .StoredField<&SaveData::data>("data")
        .Method<&SaveData::ToString>("ToString")
        .Method<&SaveData::ToString>("__tostring");
}

std::string LocalCacheUtility::SaveData::ToString() const {
    return engine::Format("SaveData[ time={0} data={1} ]", time, data);
}

void LocalCacheUtility::Describe(engine::TypeBuilder<LocalCacheUtility>& type) {
    type.Function<&SaveFloat>("SaveFloat(key, value)")
        .Function<&SaveInt>("SaveInt(key, value)")
        .Function<&SaveString>("SaveString(key, value)")
        .Function<&GetFloat>("GetFloat(key)")
        .Function<&GetInt>("GetInt(key)")
        .Function<&GetString>("GetString(key)")
        .Function<&HasKey>("HasKey(key)")
        .Function<&DeleteKey>("DeleteKey(key)")
        .Function<&DeleteAll>("DeleteAll")
        .Function<&SaveAll>("SaveAll")
        .Function<&GetTimeStamp>("GetTimeStamp")
        .Function<&SaveTimeData>("SaveTimeData(key, data, seconds)")
        .Function<&GetTimeData>("GetTimeData(key)")
        .Function<&SaveDay>("SaveDay(key, day)")
        .Function<&GetDay>("GetDay(key)")
        .Function<&GetSameDay>("GetSameDay(key)");
}

void LocalCacheUtility::SaveFloat(const std::string& key, float value) {
    StoredSettings::Get().Set(key, value);
}

void LocalCacheUtility::SaveInt(const std::string& key, int value) {
    StoredSettings::Get().Set(key, value);
}

void LocalCacheUtility::SaveString(const std::string& key, const std::string& value) {
    StoredSettings::Get().Set(key, value);
}

float LocalCacheUtility::GetFloat(const std::string& key) {
    return StoredSettings::Get().Get<float>(key);
}

// A stored 0 looks the same as a missing key; `HasKey` tells them apart.
int LocalCacheUtility::GetInt(const std::string& key) {
    return StoredSettings::Get().Get<int>(key);
}

std::string LocalCacheUtility::GetString(const std::string& key) {
    return StoredSettings::Get().Get<std::string>(key);
}

bool LocalCacheUtility::HasKey(const std::string& key) {
    return StoredSettings::Get().Has(key);
}

void LocalCacheUtility::DeleteKey(const std::string& key) {
    StoredSettings::Get().Remove(key);
}

void LocalCacheUtility::DeleteAll() {
    StoredSettings::Get().Clear();
}

void LocalCacheUtility::SaveAll() {
    StoredSettings::Get().Save();
}

int LocalCacheUtility::GetTimeStamp() {
    return ToStamp(engine::Time::UnixNow());
}

LocalTime LocalCacheUtility::StampToDateTime(const std::string& stamp) {
    const std::optional<int> seconds = engine::ParseInt(stamp);
    if (!seconds) throw std::invalid_argument("not a time stamp: " + stamp);
    return ToLocalTime(*seconds);
}

void LocalCacheUtility::SaveTimeData(const std::string& key, const std::string& data,
                                     int64_t seconds) {
    // The sum is formed as a double and then clamped: 1,700,000,000 plus 1,000,000,000 is stored
    // as 2,147,483,647. Negative `seconds` give an entry that has already expired.
    const int time = ToStamp(GetTimeStamp() + static_cast<double>(seconds));
    SaveString(key, engine::ToJson(SaveData{time, data}));
}

std::optional<LocalCacheUtility::SaveData> LocalCacheUtility::GetTimeData(const std::string& key) {
    const std::string text = GetString(key);
    // A missing key ends here without a log line; text that fails to parse is logged below.
    if (text.empty()) return std::nullopt;
    try {
        return engine::FromJson<SaveData>(text);
    } catch (const std::exception& error) {
        engine::LogError(std::string("LocalCacheUtility::GetTimeData() ") + error.what());
        return std::nullopt;
    }
}

void LocalCacheUtility::SaveDay(const std::string& key, int day) {
    // Day 3 gives 2 * 86,400 = 172,800 seconds; 0 and negative days count as 1, which gives 0
    // seconds. Such an entry has expired at once for `GetDay`, but matches in `GetSameDay` until
    // the local date changes.
    SaveTimeData(key, "", (std::max(day, 1) - 1) * kSecondsPerDay);
}

bool LocalCacheUtility::GetDay(const std::string& key) {
    const std::optional<SaveData> entry = GetTimeData(key);
    // From the stamp's own second on, the entry counts as expired.
    return entry && GetTimeStamp() < entry->time;
}

bool LocalCacheUtility::GetSameDay(const std::string& key) {
    const std::optional<SaveData> entry = GetTimeData(key);
    if (!entry) return false;
    // Calendar dates are compared, not a span of 24 hours: an entry stamped 23:59 no longer
    // matches one minute later.
    const LocalTime then = ToLocalTime(entry->time);
    const LocalTime now = ToLocalTime(GetTimeStamp());
    return then.year == now.year && then.month == now.month && then.day == now.day;
}

}  // namespace xgame
