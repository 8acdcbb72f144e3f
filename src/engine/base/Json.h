#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. Objects keep their keys in insertion order, and 64-bit integers stay exact.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    static constexpr size_t kMaxDepth = 200;

    /// Throws, with line and column, on malformed text. Of a repeated key the last value holds.
    static Json Parse(std::string_view text);

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int64_t value);
    Json(uint64_t value);
    template <std::integral Int>
    Json(Int value)
        : Json(static_cast<std::conditional_t<std::is_signed_v<Int>, int64_t, uint64_t>>(value)) {}
    /// Keeps the float's shortest digits: 0.1f becomes 0.1.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);
    Json(const void*) = delete;

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// On one line, or indented by `indent` blanks a level. Invalid UTF-8 becomes U+FFFD, and
    /// numbers that are not finite become null.
    std::string Dump(int indent = -1) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    /// Integers are numbers too.
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    /// For messages: "null", "a boolean", "a number", "a text", "an array" or "an object".
    std::string_view KindName() const;

    /// These throw when the value is of another kind.
    bool AsBool() const;
    /// Also takes a whole number written as 3.0. One of 2^63 or more gives its 64 bits.
    int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    const Object& AsObject() const;
    Array& AsArray();
    Object& AsObject();

    /// The value under `key`; null when there is none, or when this is no object.
    const Json* Find(std::string_view key) const;

    /// Replaces the value under `key`, or appends it. Null turns into an object first.
    void Set(std::string_view key, Json value);

    /// Numbers compare by value, and the order of an object's keys does not matter.
    bool operator==(const Json& other) const;

private:
    class Writer;

    [[noreturn]] void Refuse(std::string_view expected) const;

    // uint64_t holds only what int64_t cannot.
    std::variant<std::nullptr_t, bool, int64_t, uint64_t, double, std::string, Array, Object>
        m_Value;
};

std::ostream& operator<<(std::ostream& stream, const Json& json);

}  // namespace engine
