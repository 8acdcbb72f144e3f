#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

/// Typed values by key, kept in a text file with one line for each. Keys and texts hold any bytes.
class SettingsFile {
public:
    using Value = std::variant<int, float, std::string>;

    /// Reads the file if there is one. A damaged line is skipped with a warning.
    explicit SettingsFile(std::string path);

    /// `T{}` when the key is missing or holds another type.
    template <class T>
    T Get(const std::string& key) const {
        const auto found = m_Values.find(key);
        const T* value = found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }
    bool Has(const std::string& key) const { return m_Values.contains(key); }

    void Set(const std::string& key, Value value);
    void Remove(const std::string& key);
    void Clear();

    /// Replaces the file in one step, if anything has changed. Throws when that fails.
    void Save();

private:
    bool ReadLine(const std::string& line);

    std::string m_Path;
    std::map<std::string, Value> m_Values;
    bool m_HasChanged = false;
};

}  // namespace engine
