#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/script/SourceName.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

/// All described types. Each folder has one function that registers its own, before any Lua
/// environment is made:
///
///     void RegisterAudioTypes(TypeRegistry& types) {
///         RegisterAssetTypes(types);
///         if (!types.BeginModule("audio")) return;
///         types.Add<AudioManager, Component>("AudioManager");
///     }
class TypeRegistry {
public:
    template <class E>
    using Enumerators = std::initializer_list<std::pair<const char*, E>>;

    static TypeRegistry& Get();

    /// Names the folder whose types follow. False when that folder has registered them already.
    bool BeginModule(std::string_view name);

    /// Registers a class under its Lua name, after its base, and has `T::Describe` describe it.
    template <class T, class Base = void>
    void Add(std::string_view name) {
        if constexpr (requires(TypeBuilder<T>& builder) { T::Describe(builder); }) {
            Add<T, Base>(name, T::Describe);
        } else {
            Declare<T, Base>(name);
        }
    }

    /// For a class that cannot describe itself, because it lies in a folder beneath this one.
    template <class T, class Base = void>
    void Add(std::string_view name, void (*describe)(TypeBuilder<T>&)) {
        TypeBuilder<T> builder(Declare<T, Base>(name));
        describe(builder);
    }

    /// Registers an enumeration. Scripts and templates can give only the listed values.
    template <class E>
    void AddEnum(std::string_view name, Enumerators<E> enumerators) {
        DeclareEnum(Declare<E, void>(name), enumerators);
    }
    template <class E>
    void AddEnum(std::string_view name, std::span<const Enumerator<E>> enumerators) {
        DeclareEnum(Declare<E, void>(name), enumerators);
    }

    /// Registers an enumeration whose values are bits, or which also takes unlisted values.
    template <class E>
    void AddFlags(std::string_view name, Enumerators<E> enumerators) {
        DeclareEnum(Declare<E, void>(name), enumerators).isFlags = true;
    }
    template <class E>
    void AddFlags(std::string_view name, std::span<const Enumerator<E>> enumerators) {
        DeclareEnum(Declare<E, void>(name), enumerators).isFlags = true;
    }

    /// Shows an enumeration registered already under the name of one more class that uses it.
    /// Its values keep the first name in descriptions.
    template <class E>
    void AddEnumName(std::string_view name) {
        const TypeInfo& first = TypeOf<E>();
        TypeInfo& type = NewType(name, TypeInfo::Kind::Enum, nullptr, nullptr);
        type.enumerators = first.enumerators;
        type.isFlags = first.isFlags;
    }

    /// In the order of registration.
    const std::vector<const TypeInfo*>& All() const { return m_Types; }

    /// Adds editor annotations of globals that are no class, such as those a prelude defines, to
    /// the Lua reference.
    void DeclareGlobals(std::string annotations) { m_Globals.push_back(std::move(annotations)); }
    const std::vector<std::string>& GetGlobals() const { return m_Globals; }

private:
    template <class T>
    static constexpr TypeInfo::Kind KindOf() {
        if (std::is_enum_v<T>) return TypeInfo::Kind::Enum;
        if (std::is_base_of_v<Object, T>) return TypeInfo::Kind::Object;
        if (std::is_base_of_v<SharedObject, T>) return TypeInfo::Kind::Shared;
        return std::is_abstract_v<T> ? TypeInfo::Kind::Interface : TypeInfo::Kind::Value;
    }

    template <class T, class Base>
    TypeInfo& Declare(std::string_view name) {
        constexpr TypeInfo::Kind kKind = KindOf<T>();
        const TypeInfo* base = nullptr;
        if constexpr (std::is_void_v<Base>) {
            static_assert(kKind != TypeInfo::Kind::Object || std::is_same_v<T, Object>,
                          "name the base class: Add<T, Base>");
        } else {
            static_assert(std::is_base_of_v<Base, T> && kKind != TypeInfo::Kind::Value);
            base = &TypeOf<Base>();
        }

        TypeInfo& type = NewType(name, kKind, base, &typeid(T));
        type.source = detail::TypeSourceName<T>();
        detail::s_TypeOf<T> = &type;
        if constexpr (kKind == TypeInfo::Kind::Object && requires { new T(); }) {
            type.create = []() -> Object* { return new T(); };
        }
        if constexpr (kKind == TypeInfo::Kind::Object || kKind == TypeInfo::Kind::Interface) {
            type.matches = [](const Object& object) { return !!dynamic_cast<const T*>(&object); };
        } else if constexpr (kKind == TypeInfo::Kind::Value && std::is_destructible_v<T> &&
                             !std::is_trivially_destructible_v<T>) {
            type.destroyValue = [](void* value) { static_cast<T*>(value)->~T(); };
        }
        return type;
    }

    template <class List>
    static TypeInfo& DeclareEnum(TypeInfo& type, const List& enumerators) {
        for (const auto& [enumerator, value] : enumerators) {
            type.enumerators.emplace_back(enumerator, static_cast<std::int64_t>(value));
        }
        return type;
    }

    /// `id` is null for a second name of a type.
    TypeInfo& NewType(std::string_view name, TypeInfo::Kind kind, const TypeInfo* base,
                      const std::type_info* id);

    std::vector<const TypeInfo*> m_Types;
    std::vector<std::string> m_Modules;
    std::vector<std::string> m_Globals;
};

}  // namespace engine
