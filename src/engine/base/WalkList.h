#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

/// An ordered list that may be changed, and walked again, from inside a walk over it.
///
/// `for (auto item : list)` yields copies, so `T` is a handle or something as cheap. A walk skips
/// what is removed ahead of it and does not reach what is added after it began, at either end.
template <class T, class Allocator = std::allocator<std::optional<T>>>
class WalkList {
public:
    struct End {};

    /// One walk. While any is under way, removal leaves a gap instead of moving items.
    class Walker {
    public:
        explicit Walker(const WalkList& list)
            : m_List(list), m_Stop(list.m_Slots.size()), m_FirstAdds(list.m_FirstAdds) {
            ++m_List.m_Walks;
            SkipGaps();
        }
        Walker(const Walker&) = delete;
        ~Walker() {
            --m_List.m_Walks;
            m_List.CloseGaps();
        }

        T operator*() const { return *m_List.m_Slots[Slot()]; }
        bool operator==(End) const { return m_Index == m_Stop; }
        void operator++() {
            ++m_Index;
            SkipGaps();
        }

    private:
        /// Items added first since the walk began move the walk's place along.
        std::size_t Slot() const { return m_Index + (m_List.m_FirstAdds - m_FirstAdds); }
        void SkipGaps() {
            while (m_Index < m_Stop && !m_List.m_Slots[Slot()]) ++m_Index;
        }

        const WalkList& m_List;
        std::size_t m_Stop;
        std::size_t m_FirstAdds;
        std::size_t m_Index = 0;
    };

    WalkList() = default;
    WalkList(const WalkList&) = delete;
    WalkList& operator=(const WalkList&) = delete;

    Walker begin() const { return Walker(*this); }
    End end() const { return {}; }

    std::size_t Size() const { return m_Size; }
    bool IsEmpty() const { return m_Size == 0; }

    void Add(T item) {
        m_Slots.emplace_back(std::move(item));
        ++m_Size;
    }
    /// Before every other item; this takes time in proportion to the list.
    void AddFirst(T item) {
        m_Slots.emplace(m_Slots.begin(), std::move(item));
        ++m_Size;
        ++m_FirstAdds;
    }

    template <class Predicate>
    std::optional<T> FindIf(Predicate matches) const {
        for (const auto& slot : m_Slots) {
            if (slot && matches(*slot)) return slot;
        }
        return std::nullopt;
    }
    /// The last item, if any.
    std::optional<T> Last() const {
        for (auto slot = m_Slots.rbegin(); slot != m_Slots.rend(); ++slot) {
            if (*slot) return *slot;
        }
        return std::nullopt;
    }
    bool Contains(const T& item) const {
        return FindIf([&](const T& other) { return other == item; }).has_value();
    }

    /// Removes every item that matches and returns whether there was one.
    template <class Predicate>
    bool RemoveIf(Predicate matches) {
        const std::size_t before = m_Size;
        // Counts as a walk, because an item's destructor may come back to this list.
        const Walker guard(*this);
        const std::size_t firstAdds = m_FirstAdds;
        for (std::size_t i = 0; i + (m_FirstAdds - firstAdds) < m_Slots.size(); ++i) {
            auto& slot = m_Slots[i + (m_FirstAdds - firstAdds)];
            if (!slot || !matches(*slot)) continue;
            --m_Size;
            std::exchange(slot, std::nullopt);
        }
        return m_Size != before;
    }
    bool Remove(const T& item) {
        return RemoveIf([&](const T& other) { return other == item; });
    }
    void Clear() {
        RemoveIf([](const T&) { return true; });
    }

private:
    void CloseGaps() const {
        if (m_Walks > 0 || m_Slots.size() == m_Size) return;
        std::erase_if(m_Slots, [](const std::optional<T>& slot) { return !slot; });
    }

    mutable std::vector<std::optional<T>, Allocator> m_Slots;
    mutable int m_Walks = 0;
    std::size_t m_Size = 0;
    /// Counts `AddFirst`, so that walks under way keep their place.
    std::size_t m_FirstAdds = 0;
};

}  // namespace engine
