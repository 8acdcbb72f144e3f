#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace xgame::XGUI {

/// Items that left view, reused first in, first out. Once it has held its most, pushing and taking
/// allocate nothing, so a list scrolls without making garbage.
template <class Item>
class ListItemPool {
public:
    using Handle = std::shared_ptr<Item>;

    bool IsEmpty() const { return m_Head == m_Items.size(); }
    int Count() const { return static_cast<int>(m_Items.size() - m_Head); }

    void Push(Handle item) { m_Items.push_back(std::move(item)); }

    /// The item pushed longest ago; null when empty.
    Handle Take() {
        if (IsEmpty()) return nullptr;
        Handle item = std::move(m_Items[m_Head++]);
        if (IsEmpty()) {
            m_Items.clear();
            m_Head = 0;
        } else if (2 * m_Head >= m_Items.size()) {
            m_Items.erase(m_Items.begin(), m_Items.begin() + static_cast<std::ptrdiff_t>(m_Head));
            m_Head = 0;
        }
        return item;
    }

    /// Empties the pool and gives what it held, oldest first.
    std::vector<Handle> TakeAll() {
        std::vector<Handle> items(std::make_move_iterator(m_Items.begin() + Offset()),
                                  std::make_move_iterator(m_Items.end()));
        m_Items.clear();
        m_Head = 0;
        return items;
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (std::size_t i = m_Head; i < m_Items.size(); ++i) visit(m_Items[i]);
    }

    /// Removes one item wherever it waits; whether it was there.
    bool Remove(const Handle& item) {
        for (std::size_t i = m_Head; i < m_Items.size(); ++i) {
            if (m_Items[i] != item) continue;
            m_Items.erase(m_Items.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
        return false;
    }

private:
    std::ptrdiff_t Offset() const { return static_cast<std::ptrdiff_t>(m_Head); }

    std::vector<Handle> m_Items;
    std::size_t m_Head = 0;
};

}  // namespace xgame::XGUI
