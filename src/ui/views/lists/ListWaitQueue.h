#pragma once

#include <memory>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "ui/views/lists/ListItemRenderer.h"

namespace xgame::XGUI {

/// The rows of a list view that wait for an object, under a budget of objects made a frame: one
/// placeholder a row, which keeps where the row lay when it was queued. The oldest go first.
class ListWaitQueue {
public:
    using Item = std::shared_ptr<ListItemRenderer>;

    bool IsEmpty() const { return m_Waiting.empty(); }
    bool Contains(int index) const { return m_Waiting.contains(index); }

    /// A placeholder for the row, or null when it waits already.
    Item Add(int index, engine::Vector2 offset) {
        if (Contains(index)) return nullptr;
        auto placeholder = std::make_shared<ListItemRenderer>();
        placeholder->SetData(index, nullptr);
        placeholder->offset = offset;
        m_Waiting.insert_or_assign(index, placeholder);
        return placeholder;
    }

    /// Moves the `budget` oldest into `taken`, which it empties first.
    void Take(int budget, std::vector<Item>& taken) {
        taken.clear();
        for (auto entry = m_Waiting.begin();
             entry != m_Waiting.end() && static_cast<int>(taken.size()) < budget; ++entry) {
            taken.push_back(entry->second);
        }
        for (const Item& placeholder : taken) m_Waiting.erase(placeholder->GetIndex());
    }

    void Clear() { m_Waiting.clear(); }

private:
    engine::OrderedMap<int, Item> m_Waiting;
};

}  // namespace xgame::XGUI
