#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "core/pools/PoolInterface.h"

namespace xgame {

/// The registry of all object pools.
class ObjectPoolStatic {
public:
    /// Every pool that exists, oldest first.
    static const std::vector<const PoolInterface*>& AllObjectPool() { return Pools(); }

private:
    template <class T>
    friend class ObjectPool;

    static std::vector<const PoolInterface*>& Pools();
    static std::string NameOf(const std::type_info& type);
    static void ReportReleasedTwice();
};

}  // namespace xgame
