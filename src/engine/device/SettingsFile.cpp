#include "engine/device/SettingsFile.h"

#include <charconv>
#include <optional>

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

using Value = SettingsFile::Value;

constexpr char kSeparator = '\t';
constexpr std::string_view kUnescaped = R"( !"#$&'()*+,-./:;<=>?@[\]^_`{|}~)";

// Unlike the usual formats and parsers, these keep every bit of a float, infinity included.
template <class Number>
std::string Print(Number number) {
    char digits[32];
    return {digits, std::to_chars(digits, std::end(digits), number).ptr};
}

template <class Number>
std::optional<Value> Parse(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

std::string Encode(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return "int\t" + Print(*number);
    if (const float* number = std::get_if<float>(&value)) return "float\t" + Print(*number);
    return "text\t" + PercentEncode(std::get<std::string>(value), kUnescaped);
}

std::optional<Value> Decode(std::string_view type, std::string_view text) {
    if (type == "int") return Parse<int>(text);
    if (type == "float") return Parse<float>(text);
    if (type == "text") return PercentDecode(text);
    return std::nullopt;
}

}  // namespace

SettingsFile::SettingsFile(std::string path) : m_Path(std::move(path)) {
    if (!FileExists(m_Path)) return;
    int damaged = 0;
    for (const std::string& line : SplitLines(ReadFile(m_Path))) damaged += !ReadLine(line);
    if (damaged > 0) LogWarning(Format("{0}: skipped {1} damaged settings", m_Path, damaged));
}

bool SettingsFile::ReadLine(const std::string& line) {
    const std::vector<std::string> fields = Split(line, kSeparator);
    const auto value = fields.size() == 3 ? Decode(fields[1], fields[2]) : std::nullopt;
    if (value) m_Values[PercentDecode(fields[0])] = *value;
    return value.has_value();
}

void SettingsFile::Set(const std::string& key, Value value) {
    m_Values[key] = std::move(value);
    m_HasChanged = true;
}

void SettingsFile::Remove(const std::string& key) {
    m_HasChanged |= m_Values.erase(key) > 0;
}

void SettingsFile::Clear() {
    m_Values.clear();
    m_HasChanged = true;
}

void SettingsFile::Save() {
    if (!m_HasChanged) return;
    std::string text;
    for (const auto& [key, value] : m_Values) {
        text += PercentEncode(key, kUnescaped) + kSeparator + Encode(value) + '\n';
    }
    WriteFile(m_Path, text);
    m_HasChanged = false;
}

}  // namespace engine
