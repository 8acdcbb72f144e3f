#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A class or an object of the host application, under the name that the host gave it.
struct HostObject {
    std::string name;
    bool operator==(const HostObject&) const = default;
};

/// Work handed to the host, which runs it later, possibly on a thread of its own.
struct HostTask {
    std::function<void()> run;
};

/// Anything that crosses to or from the host application: nothing, a boolean, a number, a text, a
/// task, a class or an object. Calls chain, and every failure throws:
///
///     Host::Activity().Call("getWindow").Call("getAttributes").Get("screenBrightness").AsFloat()
class HostValue {
public:
    HostValue() = default;
    HostValue(std::same_as<bool> auto value) : m_Value(value) {}
    HostValue(int value) : m_Value(int64_t{value}) {}
    HostValue(int64_t value) : m_Value(value) {}
    HostValue(double value) : m_Value(value) {}
    HostValue(const char* text) : m_Value(std::string(text)) {}
    HostValue(std::string text) : m_Value(std::move(text)) {}
    HostValue(HostObject object) : m_Value(std::move(object)) {}
    HostValue(HostTask task) : m_Value(std::move(task)) {}

    /// False only for nothing.
    explicit operator bool() const { return m_Value.index() != 0; }

    template <class T>
    const T* As() const {
        return std::get_if<T>(&m_Value);
    }

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// Nothing gives the empty text.
    std::string AsText() const;

    /// Calls a method of an object, or a static method of a class.
    HostValue Invoke(const std::string& method, const std::vector<HostValue>& arguments) const;
    template <class... Args>
    HostValue Call(const std::string& method, const Args&... arguments) const {
        return Invoke(method, {HostValue(arguments)...});
    }

    /// Makes an object of a class.
    template <class... Args>
    HostValue New(const Args&... arguments) const {
        return Call(kConstructor, arguments...);
    }

    /// Reads or writes a field of an object, or a static field of a class.
    HostValue Get(const std::string& field) const;
    void Set(const std::string& field, const HostValue& value) const;

    /// As it would be written in a call: null, true, 3, "text", task, or an object's name.
    std::string ToString() const;

private:
    static constexpr char kConstructor[] = "new";

    template <class T>
    const T& Expect(const char* kind) const;
    const HostObject& TargetOf(const std::string& member) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, HostObject, HostTask> m_Value;
};

}  // namespace engine
