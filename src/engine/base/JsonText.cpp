#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Json.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

/// Leaves each key at its first place with its last value.
void MergeRepeatedKeys(Json::Object& members) {
    if (members.size() < 2) return;
    std::unordered_map<std::string_view, size_t> places(members.size());
    Json::Object merged;
    merged.reserve(members.size());  // `places` looks at its keys, so they must not move.
    for (auto& member : members) {
        if (const auto place = places.find(member.first); place != places.end()) {
            merged[place->second].second = std::move(member.second);
        } else {
            merged.push_back(std::move(member));
            places.emplace(merged.back().first, merged.size() - 1);
        }
    }
    members = std::move(merged);
}

/// Builds a value from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(std::string_view text) : m_Text(text) {}

    Json Build() {
        nlohmann::json::sax_parse(m_Text, this);
        return std::move(m_Result);
    }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_array() override { return Close(); }
    bool start_object(size_t) override { return Open(Json::Object()); }

    bool key(std::string& name) override {
        m_Open.back().AsObject().emplace_back(std::move(name), nullptr);
        return true;
    }

    bool end_object() override {
        MergeRepeatedKeys(m_Open.back().AsObject());
        return Close();
    }

    bool parse_error(size_t position, const std::string&,
                     const nlohmann::json::exception& error) override {
        const std::string_view read = m_Text.substr(0, position > 0 ? position - 1 : 0);
        const size_t lineStart = read.rfind('\n') + 1;
        throw std::runtime_error(fmt::format("malformed JSON at line {}, column {}: {}",
                                             std::ranges::count(read, '\n') + 1,
                                             read.size() - lineStart + 1, Reason(error.what())));
    }

private:
    /// The parser's message without its error number, and without the input, which may be huge.
    static std::string_view Reason(std::string_view message) {
        constexpr size_t kMaxLength = 120;
        for (const std::string_view opening : {"] ", " - "}) {
            const size_t at = message.find(opening);
            if (at != std::string_view::npos) message.remove_prefix(at + opening.size());
        }
        return message.substr(0, std::min(message.find("; last read"), kMaxLength));
    }

    bool Add(Json value) {
        if (m_Open.empty()) {
            m_Result = std::move(value);
        } else if (m_Open.back().IsArray()) {
            m_Open.back().AsArray().push_back(std::move(value));
        } else {
            m_Open.back().AsObject().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        if (m_Open.size() == Json::kMaxDepth) {
            throw std::runtime_error(
                fmt::format("JSON is nested more than {} levels deep", Json::kMaxDepth));
        }
        m_Open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json container = std::move(m_Open.back());
        m_Open.pop_back();
        return Add(std::move(container));
    }

    std::string_view m_Text;
    std::vector<Json> m_Open;
    Json m_Result;
};

}  // namespace

/// Writes a value as text.
class Json::Writer {
public:
    Writer(std::string& out, int indent) : m_Out(out), m_Indent(indent) {}

    void Write(const Json& json) {
        std::visit([this](const auto& value) { Write(value); }, json.m_Value);
    }

private:
    void Write(std::nullptr_t) { m_Out += "null"; }
    void Write(std::integral auto value) { m_Out += fmt::format("{}", value); }
    void Write(const Array& items) { WriteEach('[', items, ']'); }
    void Write(const Object& members) { WriteEach('{', members, '}'); }

    void Write(double value) {
        if (!std::isfinite(value)) return Write(nullptr);
        const std::string digits = fmt::to_string(value);
        m_Out += digits;
        if (digits.find_first_of(".e") == std::string::npos) m_Out += ".0";
    }

    void Write(const std::string& text) {
        m_Out +=
            nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void Write(const Object::value_type& member) {
        Write(member.first);
        m_Out += m_Indent < 0 ? ":" : ": ";
        Write(member.second);
    }

    void WriteEach(char open, const auto& items, char close) {
        m_Out += open;
        ++m_Depth;
        for (const auto& item : items) {
            if (&item != &items.front()) m_Out += ',';
            BreakLine();
            Write(item);
        }
        --m_Depth;
        if (!items.empty()) BreakLine();
        m_Out += close;
    }

    void BreakLine() {
        if (m_Indent >= 0) m_Out.append("\n").append(m_Depth * m_Indent, ' ');
    }

    std::string& m_Out;
    int m_Indent;
    size_t m_Depth = 0;
};

Json Json::Parse(std::string_view text) {
    return Builder(SkipByteOrderMark(text)).Build();
}

std::string Json::Dump(int indent) const {
    std::string text;
    Writer(text, indent).Write(*this);
    return text;
}

}  // namespace engine
