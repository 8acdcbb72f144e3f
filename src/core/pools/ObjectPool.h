#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "core/pools/ObjectPoolStatic.h"

namespace xgame {

/// Reusable objects; the one released last is handed out first. Main thread only.
template <class T>
class ObjectPool final : public PoolInterface {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {
        ObjectPoolStatic::Pools().push_back(this);
    }
    ~ObjectPool() { std::erase(ObjectPoolStatic::Pools(), this); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    std::shared_ptr<T> Get() {
        std::shared_ptr<T> element;
        if (m_Stack.empty()) {
            element = std::make_shared<T>();
            ++m_CountAll;
        } else {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    /// Releasing an object that the pool already holds logs an error and changes nothing.
    void Release(const std::shared_ptr<T>& element) {
        if (!element) return;
        if (Holds(element)) return ObjectPoolStatic::ReportReleasedTwice();
        std::shared_ptr<T> kept = element;  // The action may reset the caller's pointer.
        if (m_ActionOnRelease) m_ActionOnRelease(*kept);
        m_Stack.push_back(std::move(kept));
    }

    /// Drops the stored objects, which count as active from then on.
    void ClearAll() { std::exchange(m_Stack, {}); }

    int GetCountAll() const { return m_CountAll; }
    int GetTotalCount() const { return m_CountAll; }
    int GetCountActive() const override { return m_CountAll - GetCountInactive(); }
    int GetCountInactive() const override { return static_cast<int>(m_Stack.size()); }
    std::string GetObjectType() const override { return ObjectPoolStatic::NameOf(typeid(T)); }
    std::vector<std::string> GetCollection() const override {
        return std::vector(m_Stack.size(), GetObjectType());
    }

private:
    // An object with a single owner, the caller, cannot be here, which spares most searches.
    bool Holds(const std::shared_ptr<T>& element) const {
        return element.use_count() > 1 && std::ranges::find(m_Stack, element) != m_Stack.end();
    }

    std::vector<std::shared_ptr<T>> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int m_CountAll = 0;
};

}  // namespace xgame
