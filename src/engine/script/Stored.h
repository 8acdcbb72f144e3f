#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/script/MarshalCollections.h"

namespace engine {

/// How stored fields are read from JSON.
struct ReadOptions {
    /// Templates are strict: an unknown key is a mistake. Records ignore it, and null too.
    bool strict = false;
    /// Finds the object of the given type that a reference field names, or throws.
    Callback<Ref<Object>(const Json& name, const TypeInfo& type)> resolve;
    /// If set, it hears of each bad field of the outermost object, and the other fields are read.
    Callback<void(const char* what)> onMistake;
};

/// Gives the copy of an object that is being cloned, and any other object unchanged.
using Remap = FunctionRef<ObjectBlock*(ObjectBlock* original)>;

/// What can be done with a stored field of some type.
struct StoredType {
    void (*read)(void* field, const Json& json, const ReadOptions& options);
    Json (*write)(const void* field);
    void (*copy)(void* to, const void* from, Remap remap);
};

/// Fills an instance from a JSON object, or from an array that lists its fields in order. An error
/// begins with the path of the field, as in "m_Items[2].size: expected a number, got a text".
void ReadStored(void* instance, const TypeInfo& type, const Json& json, const ReadOptions& options);
Json WriteStored(const void* instance, const TypeInfo& type);
void CopyStored(void* to, const void* from, const TypeInfo& type, Remap remap);

namespace detail {
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
float ReadFloat(const Json& json);
std::int64_t ReadEnum(const Json& json, const TypeInfo& type);
Ref<Object> ReadReference(const Json& json, const TypeInfo& type, const ReadOptions& options);
void ReadElements(const Json& json, std::size_t most,
                  FunctionRef<void(std::size_t index, const Json& element)> read);
void ReadMembers(const Json& json, FunctionRef<void(const std::string& key, const Json&)> read);
}  // namespace detail

/// How one C++ type is stored. This primary form serves described records, such as vectors.
template <class T>
struct Store {
    static void Read(T& value, const Json& json, const ReadOptions& options) {
        ReadStored(ToInstance(value), TypeOf<T>(), json, options);
    }
    static Json Write(const T& value) { return WriteStored(ToInstance(value), TypeOf<T>()); }
    static void Copy(T& to, const T& from, Remap remap) {
        // A value without stored fields, such as a curve, is copied whole.
        if constexpr (std::is_copy_assignable_v<T> && !HasIdentity<T>) {
            if (std::is_trivially_copyable_v<T> || TypeOf<T>().stored.empty()) {
                to = from;
                return;
            }
        }
        CopyStored(ToInstance(to), ToInstance(from), TypeOf<T>(), remap);
    }
};

/// Booleans, numbers, texts, raw JSON, and enumerations, which are read by name or by number.
template <class T>
    requires std::is_scalar_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>
struct Store<T> {
    static void Read(T& value, const Json& json, const ReadOptions&) {
        if constexpr (std::is_same_v<T, bool>) {
            value = json.AsBool();
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(detail::ReadEnum(json, TypeOf<T>()));
        } else if constexpr (std::is_integral_v<T>) {
            using Range = Marshal<T>::Range;
            value = static_cast<T>(detail::ReadInteger(json, Range::min(), Range::max()));
        } else if constexpr (std::is_same_v<T, float>) {
            value = detail::ReadFloat(json);
        } else if constexpr (std::is_same_v<T, double>) {
            value = json.AsNumber();
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = json.AsText();
        } else {
            value = json;
        }
    }
    static Json Write(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else {
            return value;
        }
    }
    static void Copy(T& to, const T& from, Remap) { to = from; }
};

template <class T>
struct Store<Ref<T>> {
    static void Read(Ref<T>& value, const Json& json, const ReadOptions& options) {
        value = Ref<T>::FromBlock(detail::ReadReference(json, TypeOf<T>(), options).GetBlock());
    }
    static Json Write(const Ref<T>&) { return nullptr; }
    static void Copy(Ref<T>& to, const Ref<T>& from, Remap remap) {
        to = Ref<T>::FromBlock(remap(from.GetBlock()));
    }
};

/// An optional or shared record belongs to its holder: a clone gets its own.
template <class Holder, class T>
struct StoreNullable {
    static void Read(Holder& value, const Json& json, const ReadOptions& options) {
        if (json.IsNull()) return value.reset();
        if (!value) value = Make();
        Store<T>::Read(*value, json, options);
    }
    static Json Write(const Holder& value) {
        return value ? Store<T>::Write(*value) : Json(nullptr);
    }
    static void Copy(Holder& to, const Holder& from, Remap remap) {
        to = from ? Make() : Holder();
        if (from) Store<T>::Copy(*to, *from, remap);
    }

private:
    static Holder Make() {
        if constexpr (std::is_same_v<Holder, std::optional<T>>) {
            return T{};
        } else {
            return std::make_shared<T>();
        }
    }
};

template <class T>
struct Store<std::optional<T>> : StoreNullable<std::optional<T>, T> {};

template <class T>
struct Store<std::shared_ptr<T>> : StoreNullable<std::shared_ptr<T>, T> {};

namespace detail {
/// What storing a list needs of its type; the rest is out of line, so that each type of list adds
/// little to a description.
struct StoredList {
    std::size_t (*size)(const void* list);
    /// Empties the list, then makes it `size` long; a list of fixed length is only emptied.
    void (*reset)(void* list, std::size_t size);
    /// Makes it `size` long, if it can change length.
    void (*resize)(void* list, std::size_t size);
    void* (*at)(void* list, std::size_t index);
    const StoredType& element;
};
void ReadList(void* list, const StoredList& ops, const Json& json, const ReadOptions& options);
Json WriteList(const void* list, const StoredList& ops);
void CopyList(void* to, const void* from, const StoredList& ops, Remap remap);

/// Plain functions rather than lambdas: a lambda that turns into a pointer compiles twice.
template <class T>
struct StoredFunctions {
    static void Read(void* field, const Json& json, const ReadOptions& options) {
        Store<T>::Read(*static_cast<T*>(field), json, options);
    }
    static Json Write(const void* field) { return Store<T>::Write(*static_cast<const T*>(field)); }
    static void Copy(void* to, const void* from, Remap remap) {
        Store<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
    }
};
}  // namespace detail

template <class T>
inline constexpr StoredType kStoredType = {detail::StoredFunctions<T>::Read,
                                           detail::StoredFunctions<T>::Write,
                                           detail::StoredFunctions<T>::Copy};

template <class List, class T = List::value_type>
struct StoreList {
    static void Read(List& list, const Json& json, const ReadOptions& options) {
        detail::ReadList(&list, kOps, json, options);
    }
    static Json Write(const List& list) { return detail::WriteList(&list, kOps); }
    static void Copy(List& to, const List& from, Remap remap) {
        detail::CopyList(&to, &from, kOps, remap);
    }

private:
    static List& Of(void* list) { return *static_cast<List*>(list); }
    static std::size_t Size(const void* list) { return static_cast<const List*>(list)->size(); }
    static void Reset(void* list, std::size_t size) {
        Of(list) = List();
        Resize(list, size);
    }
    static void Resize([[maybe_unused]] void* list, [[maybe_unused]] std::size_t size) {
        if constexpr (requires(List& l) { l.resize(size); }) Of(list).resize(size);
    }
    static void* At(void* list, std::size_t index) { return &Of(list)[index]; }

    static constexpr detail::StoredList kOps = {Size, Reset, Resize, At, kStoredType<T>};
};

template <class T>
struct Store<std::vector<T>> : StoreList<std::vector<T>> {};

template <class T, std::size_t N>
struct Store<std::array<T, N>> : StoreList<std::array<T, N>> {};

/// A map with texts for keys.
template <MapLike Map>
struct Store<Map> {
    using Value = Store<typename Map::mapped_type>;

    static void Read(Map& map, const Json& json, const ReadOptions& options) {
        map.clear();
        detail::ReadMembers(json, [&](const std::string& key, const Json& value) {
            Value::Read(map[key], value, options);
        });
    }
    static Json Write(const Map& map) {
        Json::Object members;
        for (const auto& [key, value] : map) members.emplace_back(key, Value::Write(value));
        return members;
    }
    static void Copy(Map& to, const Map& from, Remap remap) {
        to.clear();
        for (const auto& [key, value] : from) Value::Copy(to[key], value, remap);
    }
};

/// Decodes a JSON record through its stored fields. Unknown keys are ignored and missing ones keep
/// their defaults; malformed text throws. Safe on any thread.
template <class T>
T FromJson(std::string_view text) {
    T record{};
    Store<T>::Read(record, Json::Parse(text), {});
    return record;
}

/// Encodes a record's stored fields, in the order of their description.
template <class T>
std::string ToJson(const T& record, int indent = -1) {
    return Store<T>::Write(record).Dump(indent);
}

}  // namespace engine
