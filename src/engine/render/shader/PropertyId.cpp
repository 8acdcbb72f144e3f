/*
 * Gives each distinct name a number, kept in one table for the whole process, so that ids compare
 * as integers. A lock guards both the look-up and the insertion.
 */
#include "engine/render/shader/PropertyId.h"

#include <deque>
#include <mutex>
#include <unordered_map>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct NameTable {
    std::mutex mutex;
    // A deque doesn't move its strings as it grows, so the map's views and the references that
    // Name returns stay valid.
    std::deque<std::string> names{""};
    // Number 0 is taken by the empty name, to match a default PropertyId.
    std::unordered_map<std::string_view, int> numbers{{"", 0}};
};

}  // namespace

PropertyId::PropertyId(std::string_view name) {
    auto& table = Immortal<NameTable>();
    const std::lock_guard lock(table.mutex);
    if (const auto known = table.numbers.find(name); known != table.numbers.end()) {
        m_Number = known->second;
        return;
    }
    m_Number = static_cast<int>(table.names.size());
    // The key views the stored copy, as the caller's text may not outlive the call.
    table.numbers.emplace(table.names.emplace_back(name), m_Number);
}

PropertyId PropertyId::MainTexture() {
    static const PropertyId s_Id("_MainTex");
    return s_Id;
}

PropertyId PropertyId::MainColor() {
    static const PropertyId s_Id("_Color");
    return s_Id;
}

const std::string& PropertyId::Name() const {
    auto& table = Immortal<NameTable>();
    const std::lock_guard lock(table.mutex);
    return table.names[m_Number];
}

}  // namespace engine
