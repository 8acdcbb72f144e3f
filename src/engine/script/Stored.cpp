/*
 * Moves values between live instances and JSON, or from one instance to another, guided by the
 * stored fields that a TypeInfo lists. ReadStored, WriteStored and CopyStored find each field in
 * the instance and hand it to the functions of its StoredType, which come back here for nested
 * records and lists. While reading, each level that an exception passes through adds its own step
 * to the front of the message, so the text that arrives at the top holds the full path.
 */
#include "engine/script/Stored.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// A mistake at some path below the value being read.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs `read`, putting the text of `step` at the front of the path of any mistake.
template <class Step, class Read>
void Within(Step step, Read read) {
    // The innermost step wraps a plain error as "size: expected a number". Step "[2]" then makes
    // "[2].size: ...", and step "m_Items" adds no dot before a bracket, giving "m_Items[2].size:
    // ...". FieldError has to be caught first, since the second handler would match it too and put
    // a colon between steps.
    try {
        read();
    } catch (const FieldError& error) {
        throw FieldError(step() + (error.what()[0] == '[' ? "" : ".") + error.what());
    } catch (const std::exception& error) {
        throw FieldError(step() + ": " + error.what());
    }
}

void ReadField(void* instance, const StoredField& field, const Json& json,
               const ReadOptions& options) {
    // Outside strict mode a null leaves the field as it was, without calling its reader.
    if (!json.IsNull() || options.strict) field.type->read(field.locate(instance), json, options);
}

void ReadMember(void* instance, const TypeInfo& type, const std::string& key, const Json& value,
                const ReadOptions& options) {
    // From the back, so that a class's field hides a base's of the same name.
    const auto field = std::find_if(type.stored.rbegin(), type.stored.rend(),
                                    [&](const StoredField& each) { return each.name == key; });
    if (field != type.stored.rend()) return ReadField(instance, *field, value, options);
    if (options.strict) throw std::runtime_error(type.name + " has no such field");
}

void ReadFieldsPastMistakes(void* instance, const TypeInfo& type, const Json& json,
                            const ReadOptions& options) {
    // Leaves out onMistake, so a nested record throws at its first mistake and the handler hears
    // of it once, with the whole path.
    const ReadOptions inner{.strict = options.strict, .resolve = options.resolve};
    for (const auto& [key, value] : json.AsObject()) {
        try {
            Within([&] { return key; }, [&] { ReadMember(instance, type, key, value, inner); });
        } catch (const FieldError& error) {
            options.onMistake(error.what());
        }
    }
}

/// A vector, colour or rectangle: written by hand, it lists all its numbers, and a short one is a
/// slip rather than a default.
bool IsNumbers(const TypeInfo& type) {
    // The emptiness test is needed because all_of holds for an empty list. Field types are told
    // apart by the address of their kStoredType, which is one object per type across the program.
    return !type.stored.empty() && std::ranges::all_of(type.stored, [](const StoredField& field) {
        return field.type == &kStoredType<float> || field.type == &kStoredType<int>;
    });
}

void ReadFields(void* instance, const TypeInfo& type, const Json& json,
                const ReadOptions& options) {
    if (json.IsArray() && type.kind == TypeInfo::Kind::Value && options.strict) {
        const std::size_t count = json.AsArray().size();
        // With three float fields, [1, 2] throws here. Other value types may list fewer elements
        // than they have fields, and the rest keep what they held.
        if (IsNumbers(type) && count != type.stored.size()) {
            throw std::runtime_error("expected " + std::to_string(type.stored.size()) +
                                     " values, got " + std::to_string(count));
        }
        detail::ReadElements(json, type.stored.size(), [&](std::size_t index, const Json& value) {
            ReadField(instance, type.stored[index], value, options);
        });
        return;
    }
    if (options.strict && IsNumbers(type) && !json.IsObject()) {
        throw std::runtime_error("expected a list of " + std::to_string(type.stored.size()) +
                                 " numbers, got " + json.Dump());
    }
    // The shape checks above throw for the record as a whole; only mistakes inside single members
    // go to onMistake.
    if (options.onMistake) return ReadFieldsPastMistakes(instance, type, json, options);
    detail::ReadMembers(json, [&](const std::string& key, const Json& value) {
        ReadMember(instance, type, key, value, options);
    });
}

}  // namespace

void ReadStored(void* instance, const TypeInfo& type, const Json& json,
                const ReadOptions& options) {
    // A short form that accepts the JSON replaces the reading of fields, but the hooks below still
    // run.
    if (!type.readShortForm || !type.readShortForm(instance, json)) {
        ReadFields(instance, type, json, options);
    }
    // Runs once all fields are in place. An exception from the reading skips it, while mistakes
    // given to onMistake do not.
    for (const auto afterRead : type.afterRead) afterRead(instance);
}

Json WriteStored(const void* instance, const TypeInfo& type) {
    Json::Object members;
    // References are written as null, which a read outside strict mode skips when they are direct
    // fields.
    for (const StoredField& field : type.stored) {
        members.emplace_back(field.name,
                             field.type->write(field.locate(const_cast<void*>(instance))));
    }
    return members;
}

void CopyStored(void* to, const void* from, const TypeInfo& type, Remap remap) {
    for (const StoredField& field : type.stored) {
        field.type->copy(field.locate(to), field.locate(const_cast<void*>(from)), remap);
    }
    for (const auto afterRead : type.afterRead) afterRead(to);
}

namespace detail {

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    const std::int64_t value = json.AsInteger();
    // Both bounds are allowed, and the test comes before the caller narrows the value: with a
    // range of 0 to 255, 300 throws instead of wrapping.
    if (value < min || value > max) throw std::runtime_error(json.Dump() + " is out of range");
    return value;
}

float ReadFloat(const Json& json) {
    const double value = json.AsNumber();
    // Converting a double beyond the range of float is undefined behaviour, so 1e39 has to be
    // stopped before the cast.
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        throw std::runtime_error(json.Dump() + " is out of range");
    }
    return static_cast<float>(value);
}

std::int64_t ReadEnum(const Json& json, const TypeInfo& type) {
    // Enumerations are written as numbers, so this branch reads them back. A number that the type
    // does not allow falls through to the error that lists the names.
    if (json.IsInteger() && type.Allows(json.AsInteger())) return json.AsInteger();
    std::string choices;
    for (const auto& [name, value] : type.enumerators) {
        if (json.IsText() && json.AsText() == name) return value;
        choices += (choices.empty() ? "" : ", ") + name;
    }
    throw std::runtime_error("expected one of " + choices);
}

Ref<Object> ReadReference(const Json& json, const TypeInfo& type, const ReadOptions& options) {
    if (json.IsNull()) return nullptr;
    const Ref<Object> object = options.resolve(json, type);
    // The caller rewraps the block as a reference to its own type, so a mismatch has to be caught
    // here. A null result from resolve is passed on.
    if (object && !type.matches(*object)) {
        throw std::runtime_error(json.Dump() + " is not a " + type.name);
    }
    return object;
}

void ReadElements(const Json& json, std::size_t most,
                  FunctionRef<void(std::size_t, const Json&)> read) {
    const Json::Array& elements = json.AsArray();
    // Checked before the first element is read, which also keeps each index below `most` for
    // callers that use it to find a field or slot.
    if (elements.size() > most) {
        throw std::runtime_error("expected at most " + std::to_string(most) + " values");
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Within([&] { return "[" + std::to_string(i) + "]"; }, [&] { read(i, elements[i]); });
    }
}

void ReadList(void* list, const StoredList& ops, const Json& json, const ReadOptions& options) {
    // A vector takes the length of the JSON, while a fixed array keeps its own: for four slots,
    // three values leave the last at its default and five throw.
    ops.reset(list, json.AsArray().size());
    ReadElements(json, ops.size(list), [&](std::size_t index, const Json& element) {
        ops.element.read(ops.at(list, index), element, options);
    });
}

Json WriteList(const void* list, const StoredList& ops) {
    // Writing only reads the elements that `at` finds.
    void* const source = const_cast<void*>(list);
    Json::Array elements;
    elements.reserve(ops.size(list));
    for (std::size_t i = 0; i < ops.size(list); ++i)
        elements.push_back(ops.element.write(ops.at(source, i)));
    return elements;
}

void CopyList(void* to, const void* from, const StoredList& ops, Remap remap) {
    void* const source = const_cast<void*>(from);
    // Gives each source element a slot before the copying starts. Elements are copied one at a
    // time so that references inside them go through `remap`.
    ops.resize(to, ops.size(from));
    for (std::size_t i = 0; i < ops.size(from); ++i)
        ops.element.copy(ops.at(to, i), ops.at(source, i), remap);
}

void ReadMembers(const Json& json, FunctionRef<void(const std::string&, const Json&)> read) {
    // Stops at the first mistake, leaving the members already read in place.
    for (const auto& [key, value] : json.AsObject()) {
        Within([&] { return key; }, [&] { read(key, value); });
    }
}

}  // namespace detail
}  // namespace engine
