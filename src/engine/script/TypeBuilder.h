#pragma once

#include <string_view>

#include "engine/base/Asset.h"
#include "engine/script/Accessor.h"
#include "engine/script/Describable.h"
#include "engine/script/SourceName.h"
#include "engine/script/Stored.h"

namespace engine {

/// The part of `TypeBuilder` that does not depend on the class.
class TypeBuilderBase {
public:
    explicit TypeBuilderBase(TypeInfo& type) : m_Type(type) {}

protected:
    enum class Role { Method, Function, Constructor };

    Overload& AddOverload(Role role, std::string_view declaration, Thunk call,
                          std::span<const Parameter> parameters, std::string (*result)(),
                          int defaultCount, std::string_view source);
    void AddProperty(std::string_view name, bool isStatic, const Parameter& value, Thunk get,
                     Thunk set, std::string_view source);
    void AddStored(std::string_view name, void* (*locate)(void*), const StoredType& type);
    void AddMessage(std::string_view name, void (*receive)(Object&, const std::string&));
    static void AddDefault(Overload& overload, DefaultValue value);

    TypeInfo& m_Type;

private:
    Member& FindOrAdd(std::string_view name, bool isStatic);
};

/// What a class's `Describe` fills in. One description gives the class its Lua binding, its fields
/// in templates and JSON records, its cloning, its calls by name and its entry in the reference.
///
/// Wherever a method is asked for, a function or a lambda without captures will do, with the object
/// as its first parameter. A declaration may name the parameters: "Play(times, speed)".
template <class T>
class TypeBuilder : public TypeBuilderBase {
public:
    using TypeBuilderBase::TypeBuilderBase;

    /// `object:Name(...)`. Repeating a name adds an overload; `defaults` go to the last inputs.
    /// A metamethod's name, such as "__add" or "__tostring", makes an operator.
    template <auto F, class... Defaults>
    TypeBuilder& Method(std::string_view declaration, Defaults... defaults) {
        return Add<F>(Role::Method, declaration, defaults...);
    }

    /// `Class.Name(...)`.
    template <auto F, class... Defaults>
    TypeBuilder& Function(std::string_view declaration, Defaults... defaults) {
        return Add<F>(Role::Function, declaration, defaults...);
    }

    /// `Class(...)`, through the constructor with these parameters.
    template <class... A, class... Defaults>
    TypeBuilder& Constructor(std::string_view parameters = "", Defaults... defaults) {
        return Add<Construct<A...>>(Role::Constructor, parameters, defaults...);
    }

    /// `Class(...)`, through a function that makes the object.
    template <auto F, class... Defaults>
    TypeBuilder& Factory(std::string_view parameters = "", Defaults... defaults) {
        return Add<F>(Role::Constructor, parameters, defaults...);
    }

    /// A field, static or not, that scripts read and write. A list or map is a live view.
    template <auto F>
    TypeBuilder& Field(std::string_view name) {
        using Access = detail::Accessor<T, F>;
        return AddProperty<Access, F>(name, Access::template Get<true>, Access::Assign);
    }

    /// A getter, field or constant, static or not, that scripts only read.
    template <auto Get>
    TypeBuilder& Property(std::string_view name) {
        using Access = detail::Accessor<T, Get>;
        if constexpr (Access::kIsEvent) {
            return Field<Get>(name);
        } else {
            return AddProperty<Access, Get>(name, Access::template Get<false>, nullptr);
        }
    }

    /// A getter or field, and its setter.
    template <auto Get, auto Set>
    TypeBuilder& Property(std::string_view name) {
        using Access = detail::Accessor<T, Get>;
        return AddProperty<Access, Get>(name, Access::template Get<false>, SetThrough<Set>);
    }

    /// A field that templates and JSON records hold, and that cloning copies.
    template <auto F>
    TypeBuilder& Stored(std::string_view name) {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*F)>;
        AddStored(name, Locate<F>, kStoredType<Value>);
        return *this;
    }

    /// Both `Stored` and `Field`.
    template <auto F>
    TypeBuilder& StoredField(std::string_view name) {
        return Stored<F>(name).template Field<F>(name);
    }

    /// A stored field that scripts reach through a getter, and a setter if given, of the same name.
    template <auto F, auto Get, auto... Set>
    TypeBuilder& StoredProperty(std::string_view name) {
        static_assert(sizeof...(Set) <= 1, "one setter at most");
        return Stored<F>(name).template Property<Get, Set...>(name);
    }

    /// A method to run once the stored fields have been read or cloned. It may throw to refuse
    /// them.
    template <auto F>
    TypeBuilder& AfterRead() {
        m_Type.afterRead.push_back([](void* instance) { (FromInstance<T>(instance).*F)(); });
        return *this;
    }

    /// A `bool(T&, const Json&)` that reads a shorter notation, or returns false for any other.
    template <auto F>
    TypeBuilder& ShortForm() {
        m_Type.readShortForm = [](void* instance, const Json& json) {
            return F(FromInstance<T>(instance), json);
        };
        return *this;
    }

    /// A method, taking one text or nothing, that `SceneNode::SendMessage` calls by name.
    template <auto F>
    TypeBuilder& Message(std::string_view name) {
        AddMessage(name, [](Object& receiver, [[maybe_unused]] const std::string& text) {
            if constexpr (std::is_invocable_v<decltype(F), T&>) {
                (static_cast<T&>(receiver).*F)();
            } else {
                (static_cast<T&>(receiver).*F)(text);
            }
        });
        return *this;
    }

private:
    template <auto F>
    using SignatureOf = decltype(detail::SignatureOf<T>(F));

    // Plain functions rather than lambdas: a lambda that turns into a pointer compiles twice.
    template <auto Set>
    static int SetThrough(lua_State* lua) {
        return detail::Set<Set>(lua, static_cast<SignatureOf<Set>*>(nullptr));
    }
    template <auto F>
    static void* Locate(void* instance) {
        return &(FromInstance<T>(instance).*F);
    }

    template <class... A>
    static auto Construct(A... args) {
        if constexpr (EngineObject<T>) {
            return MakeAsset<T>(static_cast<A&&>(args)...);
        } else if constexpr (SharedClass<T>) {
            return std::make_shared<T>(static_cast<A&&>(args)...);
        } else {
            return T{static_cast<A&&>(args)...};
        }
    }

    template <auto F, class... Defaults>
    TypeBuilder& Add(Role role, std::string_view declaration, const Defaults&... defaults) {
        using Signature = SignatureOf<F>;
        [[maybe_unused]] Overload& overload =
            AddOverload(role, declaration, Signature::template Call<F>, Signature::kParameters,
                        Signature::ResultName(), sizeof...(Defaults), detail::kMemberSourceName<F>);
        (AddDefault(overload, defaults), ...);
        return *this;
    }

    template <class V>
    static void AddDefault(Overload& overload, const V& value) {
        TypeBuilderBase::AddDefault(overload, {{new V(value), DeleteDefault<V>}, PushDefault<V>});
    }
    template <class V>
    static void DeleteDefault(const void* value) {
        delete static_cast<const V*>(value);
    }
    template <class V>
    static void PushDefault(lua_State* lua, const void* value) {
        Marshal<V>::Push(lua, *static_cast<const V*>(value));
    }

    template <class Access, auto F>
    TypeBuilder& AddProperty(std::string_view name, Thunk get, Thunk set) {
        const Parameter& value = detail::kParameter<typename Access::Value>;
        TypeBuilderBase::AddProperty(name, Access::kIsStatic, value, get, set,
                                     detail::kMemberSourceName<F>);
        return *this;
    }
};

}  // namespace engine
