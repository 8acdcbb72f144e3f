/*
 * Keeps the current and previous quality level and the per-name overrides in one static record,
 * filled from the stored settings on first access. The getters and setters reach it through
 * `Loaded`, while the loader and `Announce` use `State` directly. A setter updates the record
 * first and then raises `s_OnChange`; a global level is stored last. Custom levels are written out
 * by `SaveCustomQuality` alone, and the loader puts them back through `SetCustomQuality` with
 * events off.
 */
#include "core/quality/QualityManager.h"

#include <stdexcept>

#include "core/XLogger.h"
#include "core/storage/LocalCacheUtility.h"
#include "engine/base/Json.h"
#include "engine/script/TypeBuilder.h"

namespace xgame {

// `last` stays `None` until `SetQuality` first changes the level, because loading sets only
// `current`.
struct QualityManager::Levels {
    bool isLoaded = false;
    QualityLevel current = QualityLevel::None;
    QualityLevel last = QualityLevel::None;
    std::optional<LevelMap> custom;
};

void QualityManager::CustomSerializeData::Describe(engine::TypeBuilder<CustomSerializeData>& type) {
    type.Constructor<>()
        .StoredField<&CustomSerializeData::name>("name")
        .StoredField<&CustomSerializeData::level>("level");
}

void QualityManager::CustomSerializeList::Describe(engine::TypeBuilder<CustomSerializeList>& type) {
    // `LoadSaveQuality` looks this name up by hand, so the two must stay equal.
    type.Constructor<>().StoredField<&CustomSerializeList::list>("list");
}

void QualityManager::Describe(engine::TypeBuilder<QualityManager>& type) {
    using Q = QualityManager;
    using enum QualityLevel;
    type.Property<&Q::CACHEKEY>("CACHEKEY")
        .Property<&Q::kCacheKeyCustom>("CACHEKEY_CUSTOM")
        .Property<&Q::GetCurrentLevel>("currentLevel")
        .Property<&Q::GetLastLevel>("lastLevel")
        .Property<&Q::GetCurrentLevelInt>("currentLevelInt")
        .Property<&Q::GetLastLevelInt>("lastLevelInt")
        .Property<&Q::GetQualityMap>("qualityMap")
        .Field<&Q::s_OnChange>("onChange")
        .Function<&Q::LoadSaveQuality>("LoadSaveQuality")
        // Lua's enumerations are integers, so the integer form serves both.
        .Function<static_cast<void (*)(int, bool, bool)>(&Q::SetQuality)>(
            "SetQuality(level, isSendEvent, isSave)", true, true)
        .Function<&Q::SetCustomQuality>("SetCustomQuality(qualityName, level, isSendEvent)", true)
        .Function<&Q::GetCustomQuality>("GetCustomQuality(qualityName, level)", Invalid)
        .Function<&Q::SaveCustomQuality>("SaveCustomQuality");
}

QualityManager::Levels& QualityManager::State() {
    static Levels s_Levels;
    return s_Levels;
}

QualityManager::Levels& QualityManager::Loaded() {
    Levels& levels = State();
    if (!levels.isLoaded) LoadSaveQuality();
    return levels;
}

QualityManager::QualityLevel QualityManager::GetCurrentLevel() {
    return Loaded().current;
}

QualityManager::QualityLevel QualityManager::GetLastLevel() {
    return Loaded().last;
}

const std::optional<QualityManager::LevelMap>& QualityManager::GetQualityMap() {
    return Loaded().custom;
}

void QualityManager::LoadSaveQuality() {
    // Taken from `State`, since `Loaded` would call straight back into this method.
    Levels& levels = State();
    // Set before anything is read: `SetCustomQuality` below goes through `Loaded`, which would
    // otherwise call this method again without end. It also means that a damaged record is not
    // read again at each access.
    levels.isLoaded = true;
    const int stored = LocalCacheUtility::GetInt(std::string(CACHEKEY));
    levels.current = stored == 0 ? QualityLevel::Low : static_cast<QualityLevel>(stored);

    const std::string key(kCacheKeyCustom);
    if (!LocalCacheUtility::HasKey(key)) return;
    const std::string text = LocalCacheUtility::GetString(key);
    if (text.empty()) return;
    try {
        const engine::Json record = engine::Json::Parse(text);
        const engine::Json* list = record.Find("list");
        if (!list) throw std::runtime_error("no \"list\" in " + text);
        // Entry by entry, so that those before a damaged one stay.
        for (const engine::Json& json : list->AsArray()) {
            CustomSerializeData entry;
            engine::Store<CustomSerializeData>::Read(entry, json, {});
            // Merges into the levels already held: a stored name overwrites the one in memory and
            // other names stay. A name listed twice ends with the later level.
            SetCustomQuality(entry.name, entry.level, false);
        }
    } catch (const std::exception& problem) {
        XLogger::ErrorFormat("QualityManager::LoadSaveQuality {0}", problem.what());
    }
}

void QualityManager::SetQuality(QualityLevel level, bool isSendEvent, bool isSave) {
    Levels& levels = Loaded();
    if (level == levels.current) return;
    // With `current` at 2 and `level` 4, this leaves `last` at 2 and `current` at 4. Both are in
    // place before the event, so a subscriber may also ask the getters.
    levels.last = std::exchange(levels.current, level);
    if (isSendEvent) Announce();
    if (isSave) LocalCacheUtility::SaveInt(std::string(CACHEKEY), static_cast<int>(level));
}

void QualityManager::SetCustomQuality(const std::string& qualityName, QualityLevel level,
                                      bool isSendEvent) {
    Levels& levels = Loaded();
    if (!levels.custom) levels.custom.emplace();
    auto [found, isNew] = levels.custom->try_emplace(qualityName, level);
    // A new name is inserted with `level` already in it, so the comparison alone would miss it.
    // Setting a name to 3 for the first time counts as a change, 3 again does not, and 4 does.
    const bool changed = isNew || found->second != level;
    found.value() = level;
    if (changed && isSendEvent) Announce();
}

QualityManager::QualityLevel QualityManager::GetCustomQuality(const std::string& qualityName,
                                                              QualityLevel level) {
    const std::optional<LevelMap>& custom = Loaded().custom;
    if (!custom) return level;
    const auto found = custom->find(qualityName);
    return found == custom->end() ? level : found->second;
}

void QualityManager::SaveCustomQuality() {
    const std::optional<LevelMap>& custom = Loaded().custom;
    if (!custom) return;
    CustomSerializeList record;
    for (const auto& [name, level] : *custom) record.list.push_back({name, level});
    LocalCacheUtility::SaveString(std::string(kCacheKeyCustom), engine::ToJson(record));
}

void QualityManager::Announce() {
    // The callback walks the subscribers as they were when it began, and holds each one while it
    // runs, so that they may unsubscribe, add others or change the level.
    const Levels& levels = State();
    s_OnChange(levels.last, levels.current);
}

}  // namespace xgame
