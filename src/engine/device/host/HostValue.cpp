#include "engine/device/host/HostValue.h"

#include <stdexcept>

#include "engine/base/Format.h"
#include "engine/device/host/Host.h"

namespace engine {

template <class T>
const T& HostValue::Expect(const char* kind) const {
    if (const T* value = As<T>()) return *value;
    throw std::runtime_error(Format("expected {0} from the host, got {1}", kind, ToString()));
}

bool HostValue::AsBool() const {
    return Expect<bool>("a boolean");
}

int HostValue::AsInt() const {
    return static_cast<int>(Expect<int64_t>("an integer"));
}

float HostValue::AsFloat() const {
    if (const auto* whole = As<int64_t>()) return static_cast<float>(*whole);
    return static_cast<float>(Expect<double>("a number"));
}

std::string HostValue::AsText() const {
    return *this ? Expect<std::string>("a text") : "";
}

const HostObject& HostValue::TargetOf(const std::string& member) const {
    if (const auto* object = As<HostObject>()) return *object;
    throw std::runtime_error(Format("cannot reach the host's {0} on {1}", member, ToString()));
}

HostValue HostValue::Invoke(const std::string& method,
                            const std::vector<HostValue>& arguments) const {
    const HostObject& target = TargetOf(method);
    return Host::Require()->CallMethod(target, method, arguments);
}

HostValue HostValue::Get(const std::string& field) const {
    const HostObject& target = TargetOf(field);
    return Host::Require()->GetField(target, field);
}

void HostValue::Set(const std::string& field, const HostValue& value) const {
    const HostObject& target = TargetOf(field);
    Host::Require()->SetField(target, field, value);
}

std::string HostValue::ToString() const {
    if (const auto* flag = As<bool>()) return *flag ? "true" : "false";
    if (const auto* whole = As<int64_t>()) return ToText(*whole);
    if (const auto* number = As<double>()) return ToText(static_cast<float>(*number));
    if (const auto* text = As<std::string>()) return '"' + *text + '"';
    if (const auto* object = As<HostObject>()) return object->name;
    return *this ? "task" : "null";
}

}  // namespace engine
