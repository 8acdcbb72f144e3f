#pragma once

#include <unordered_map>
#include <vector>

#include "core/pools/ObjectPool.h"

namespace xgame {

/// The process's one pool of `T`, made on first use. Main thread only.
template <class T, bool kClearsOnRelease = false>
class Pool {
public:
    static std::shared_ptr<T> Get() { return Objects().Get(); }
    static void Release(const std::shared_ptr<T>& element) { Objects().Release(element); }

private:
    static ObjectPool<T>& Objects() {
        static auto& s_ObjectPool = *new ObjectPool<T>({}, []([[maybe_unused]] T& element) {
            if constexpr (kClearsOnRelease) element.clear();
        });
        return s_ObjectPool;
    }
};

/// Lists that come back empty and keep their capacity.
template <class T>
using ListPool = Pool<std::vector<T>, true>;

/// Dictionaries that come back empty.
template <class Key, class Value>
using DictionaryPool = Pool<std::unordered_map<Key, Value>, true>;

}  // namespace xgame
