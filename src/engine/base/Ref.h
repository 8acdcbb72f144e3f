#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/base/Object.h"

namespace engine {

/// The part of `Ref` that does not depend on the object's type.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other) : RefBase(other.m_Block) {}
    RefBase(RefBase&& other) noexcept : m_Block(std::exchange(other.m_Block, nullptr)) {}
    ~RefBase() {
        if (m_Block) m_Block->Release();
    }

    explicit operator bool() const { return m_Block && m_Block->object; }

    /// The object's instance id, also after its end; 0 for a null handle.
    std::int32_t Id() const { return m_Block ? m_Block->id : 0; }
    ObjectBlock* GetBlock() const { return m_Block; }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.m_Block == b.m_Block; }
    friend bool operator==(const RefBase& a, const Object* b) { return a.GetObject() == b; }
    friend auto operator<=>(const RefBase& a, const RefBase& b) { return a.Id() <=> b.Id(); }

protected:
    explicit RefBase(ObjectBlock* block) : m_Block(block) {
        if (m_Block) m_Block->Retain();
    }
    RefBase& operator=(RefBase other) noexcept {
        std::swap(m_Block, other.m_Block);
        return *this;
    }

    Object* GetObject() const { return m_Block ? m_Block->object : nullptr; }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

private:
    ObjectBlock* m_Block = nullptr;
};

/// The one way to keep an engine object. Once the object is destroyed the handle tests false and
/// throws when dereferenced, but keeps its identity, so it can still be found as a map key.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object ? &object->GetBlock() : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& object) : RefBase(&object.GetBlock()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : RefBase(other) {}

    /// For a block that is known to belong to a `T`.
    static Ref FromBlock(ObjectBlock* block) { return Ref(block, 0); }

    /// The object, or null when there is none or it has been destroyed.
    T* Get() const { return static_cast<T*>(GetObject()); }

    T& operator*() const {
        if (!*this) ThrowMissing(typeid(T));
        return *Get();
    }
    T* operator->() const { return &**this; }

    /// The same object as a `U`; null when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetObject());
    }

private:
    Ref(ObjectBlock* block, int) : RefBase(block) {}
};

/// Ends `object` at the end of the frame. Null and destroyed objects are ignored.
void Destroy(const Ref<Object>& object);

/// Ends `object` before returning. Meant for assets.
void DestroyNow(const Ref<Object>& object);

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref.Id(); }
};
