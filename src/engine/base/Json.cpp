#include "engine/base/Json.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/Numbers.h"

namespace engine {

using std::get;
using std::get_if;
using std::holds_alternative;

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : m_Value(value) {}
Json::Json(int64_t value) : m_Value(value) {}
Json::Json(uint64_t value) : m_Value(value) {
    if (std::in_range<int64_t>(value)) m_Value = static_cast<int64_t>(value);
}
Json::Json(float value) : m_Value(ParseDouble(fmt::to_string(value)).value_or(value)) {}
Json::Json(double value) : m_Value(value) {}
Json::Json(const char* text) : Json(text ? Json(std::string(text)) : Json()) {}
Json::Json(std::string_view text) : m_Value(std::string(text)) {}
Json::Json(std::string text) : m_Value(std::move(text)) {}
Json::Json(Array items) : m_Value(std::move(items)) {}
Json::Json(Object members) : m_Value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    m_Value = std::move(other.m_Value);
    return *this;
}

bool Json::IsNull() const {
    return holds_alternative<std::nullptr_t>(m_Value);
}

bool Json::IsBool() const {
    return holds_alternative<bool>(m_Value);
}

bool Json::IsInteger() const {
    return holds_alternative<int64_t>(m_Value) || holds_alternative<uint64_t>(m_Value);
}

bool Json::IsNumber() const {
    return IsInteger() || holds_alternative<double>(m_Value);
}

bool Json::IsText() const {
    return holds_alternative<std::string>(m_Value);
}

bool Json::IsArray() const {
    return holds_alternative<Array>(m_Value);
}

bool Json::IsObject() const {
    return holds_alternative<Object>(m_Value);
}

std::string_view Json::KindName() const {
    if (IsNull()) return "null";
    if (IsBool()) return "a boolean";
    if (IsNumber()) return "a number";
    if (IsText()) return "a text";
    return IsArray() ? "an array" : "an object";
}

void Json::Refuse(std::string_view expected) const {
    throw std::runtime_error(fmt::format("expected {}, got {}", expected, KindName()));
}

bool Json::AsBool() const {
    if (!IsBool()) Refuse("a boolean");
    return get<bool>(m_Value);
}

int64_t Json::AsInteger() const {
    if (const auto* value = get_if<int64_t>(&m_Value)) return *value;
    if (const auto* value = get_if<uint64_t>(&m_Value)) return static_cast<int64_t>(*value);
    if (!IsNumber()) Refuse("an integer");
    const double number = get<double>(m_Value);
    if (std::trunc(number) == number && std::abs(number) < 0x1p63) {
        return static_cast<int64_t>(number);
    }
    throw std::runtime_error(fmt::format("expected an integer, got {}", number));
}

double Json::AsNumber() const {
    if (const auto* value = get_if<int64_t>(&m_Value)) return static_cast<double>(*value);
    if (const auto* value = get_if<uint64_t>(&m_Value)) return static_cast<double>(*value);
    if (!IsNumber()) Refuse("a number");
    return get<double>(m_Value);
}

const std::string& Json::AsText() const {
    if (!IsText()) Refuse("a text");
    return get<std::string>(m_Value);
}

const Json::Array& Json::AsArray() const {
    if (!IsArray()) Refuse("an array");
    return get<Array>(m_Value);
}

const Json::Object& Json::AsObject() const {
    if (!IsObject()) Refuse("an object");
    return get<Object>(m_Value);
}

Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    for (const auto& [name, value] : AsObject()) {
        if (name == key) return &value;
    }
    return nullptr;
}

void Json::Set(std::string_view key, Json value) {
    if (IsNull()) m_Value = Object();
    if (const Json* existing = Find(key)) {
        *const_cast<Json*>(existing) = std::move(value);
    } else {
        AsObject().emplace_back(key, std::move(value));
    }
}

bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) {
        return AsNumber() == other.AsNumber();
    }
    if (IsObject() && other.IsObject()) {
        return std::ranges::is_permutation(AsObject(), other.AsObject());
    }
    return m_Value == other.m_Value;
}

std::ostream& operator<<(std::ostream& stream, const Json& json) {
    return stream << json.Dump();
}

}  // namespace engine
