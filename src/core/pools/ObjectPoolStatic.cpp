/*
 * Holds the one list that pools join when constructed and leave when destroyed, and gives them
 * readable type names and a shared error report.
 */
#include "core/pools/ObjectPoolStatic.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"

namespace xgame {

std::vector<const PoolInterface*>& ObjectPoolStatic::Pools() {
    return engine::Immortal<std::vector<const PoolInterface*>>();
}

std::string ObjectPoolStatic::NameOf(const std::type_info& type) {
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. It returns
    // null on failure, and the raw type name is used then.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

void ObjectPoolStatic::ReportReleasedTwice() {
    engine::LogError("Internal error. Trying to destroy object that is already released to pool.");
}

}  // namespace xgame
