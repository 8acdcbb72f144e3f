#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"

namespace engine {

/// A weak hold on the object that a handler, timer or tween belongs to, and ends with.
class Owner {
public:
    /// Keeps a shared owner alive during a call; tests false when the owner is gone.
    struct Pin {
        std::shared_ptr<const SharedObject> shared;
        bool alive = false;
        explicit operator bool() const { return alive; }
    };

    /// Nobody in particular: never gone.
    Owner() = default;
    Owner(const Object* object);
    /// Throws inside the object's constructor, where no `std::shared_ptr` owns it yet.
    Owner(const SharedObject* object);
    Owner(const RefBase& object) : Owner(object.GetBlock()) {}
    template <class T>
    Owner(const std::shared_ptr<T>& object) : Owner(object.get()) {}

    Owner(const Owner& other);
    Owner& operator=(Owner other) noexcept;
    ~Owner();

    /// Whether this is nobody in particular, and so can never be gone.
    bool IsNobody() const { return !m_IsSomebody; }

    bool IsGone() const {
        if (m_Block) return m_Block->object == nullptr;
        return m_IsSomebody && m_Shared.expired();
    }
    Pin Hold() const { return {m_Shared.lock(), !IsGone()}; }

    bool operator==(const Owner& other) const;

private:
    explicit Owner(ObjectBlock* block);

    ObjectBlock* m_Block = nullptr;
    std::weak_ptr<const SharedObject> m_Shared;
    bool m_IsSomebody = false;
};

}  // namespace engine
