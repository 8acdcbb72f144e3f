/*
 * Updates a small set of shader values and keywords by linear search, keeping at most one entry
 * for each id.
 */
#include "engine/render/shader/PropertyBlock.h"

#include <algorithm>

namespace engine {

void PropertyBlock::Set(PropertyId id, Value value) {
    const auto entry = std::ranges::find(m_Entries, id, &Entry::id);
    if (entry == m_Entries.end()) {
        m_Entries.push_back({id, std::move(value)});
    } else {
        // The new value may be of another type: after a texture replaces a vector, Find<Vector4>
        // gives null.
        entry->value = std::move(value);
    }
}

void PropertyBlock::SetKeyword(PropertyId keyword, bool isOn) {
    // Erasing first keeps a keyword from being listed twice.
    std::erase(m_Keywords, keyword);
    if (isOn) m_Keywords.push_back(keyword);
}

bool PropertyBlock::HasKeyword(PropertyId keyword) const {
    return std::ranges::find(m_Keywords, keyword) != m_Keywords.end();
}

}  // namespace engine
