#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace engine {

/// A map, in the order its keys were first set, that may be changed, and walked again, from inside
/// a walk over it: the keyed sibling of `WalkList`.
///
/// `for (const auto& [key, value] : map)` yields copies, so `Value` is a handle or something as
/// cheap. A walk skips what is removed ahead of it and does not reach what is added after it began.
template <class Key, class Value>
class WalkMap {
public:
    using Entry = std::pair<Key, Value>;
    struct End {};

    /// One walk. While any is under way, removal leaves a gap instead of moving entries.
    class Walker {
    public:
        explicit Walker(const WalkMap& map) : m_Map(map), m_Stop(map.m_Slots.size()) {
            ++m_Map.m_Walks;
            SkipGaps();
        }
        Walker(const Walker&) = delete;
        ~Walker() {
            --m_Map.m_Walks;
            m_Map.CloseGaps();
        }

        Entry operator*() const { return *m_Map.m_Slots[m_Index]; }
        bool operator==(End) const { return m_Index == m_Stop; }
        void operator++() {
            ++m_Index;
            SkipGaps();
        }

    private:
        void SkipGaps() {
            while (m_Index < m_Stop && !m_Map.m_Slots[m_Index]) ++m_Index;
        }

        const WalkMap& m_Map;
        std::size_t m_Stop;
        std::size_t m_Index = 0;
    };

    WalkMap() = default;
    WalkMap(const WalkMap&) = delete;
    WalkMap& operator=(const WalkMap&) = delete;

    Walker begin() const { return Walker(*this); }
    End end() const { return {}; }

    std::size_t Size() const { return m_Slots.size() - m_Gaps; }
    bool IsEmpty() const { return Size() == 0; }

    /// The value of `key`, or null. Valid until the map next changes.
    const Value* Find(const Key& key) const {
        const auto found = m_Index.find(key);
        return found != m_Index.end() ? &m_Slots[found->second]->second : nullptr;
    }
    bool Contains(const Key& key) const { return m_Index.contains(key); }

    /// Gives `key` that value. A new key comes last.
    void Set(const Key& key, Value value) {
        if (const auto found = m_Index.find(key); found != m_Index.end()) {
            m_Slots[found->second]->second = std::move(value);
            return;
        }
        m_Index.emplace(key, m_Slots.size());
        m_Slots.emplace_back(Entry(key, std::move(value)));
    }

    /// Returns whether there was such a key.
    bool Remove(const Key& key) {
        const auto found = m_Index.find(key);
        if (found == m_Index.end()) return false;
        const std::size_t slot = found->second;
        m_Index.unordered_erase(found);
        ++m_Gaps;
        // Counts as a walk, because a value's destructor may come back to this map.
        const Walker guard(*this);
        std::exchange(m_Slots[slot], std::nullopt);
        return true;
    }

    void Clear() {
        const Walker guard(*this);
        m_Index.clear();
        m_Gaps = m_Slots.size();
        for (auto& slot : m_Slots) std::exchange(slot, std::nullopt);
    }

private:
    /// Once no walk is under way and gaps are half the slots, so that removal costs little.
    void CloseGaps() const {
        if (m_Walks > 0 || m_Gaps == 0 || 2 * m_Gaps < m_Slots.size()) return;
        std::erase_if(m_Slots, [](const std::optional<Entry>& slot) { return !slot; });
        m_Gaps = 0;
        for (std::size_t i = 0; i < m_Slots.size(); ++i) m_Index[m_Slots[i]->first] = i;
    }

    mutable std::vector<std::optional<Entry>> m_Slots;
    /// The slot of each key.
    mutable OrderedMap<Key, std::size_t> m_Index;
    mutable std::size_t m_Gaps = 0;
    mutable int m_Walks = 0;
};

}  // namespace engine
