#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace xgame {

/// A dictionary whose pairs can also be reached by position: insertion order, unless sorted.
/// A missing key or a position out of range throws, except where the result can say so.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class DictionaryExt {
public:
    DictionaryExt() = default;
    explicit DictionaryExt(size_t capacity) : m_Pairs(capacity) { m_List.reserve(capacity); }

    int GetCount() const { return static_cast<int>(m_List.size()); }
    /// The keys by position.
    const std::vector<Key>& GetList() const { return m_List; }

    bool ContainsKey(const Key& key) const { return m_Pairs.contains(key); }
    Value& operator[](const Key& key) { return m_Pairs.at(key); }
    const Value& operator[](const Key& key) const { return m_Pairs.at(key); }
    Value* Find(const Key& key) { return ContainsKey(key) ? &m_Pairs.at(key) : nullptr; }

    /// A key that is already there keeps its position.
    void Set(const Key& key, Value value) {
        if (m_Pairs.insert_or_assign(key, std::move(value)).second) m_List.push_back(key);
    }

    void Add(const Key& key, Value value) {
        if (ContainsKey(key)) throw std::invalid_argument("the dictionary already has that key");
        Set(key, std::move(value));
    }

    bool Remove(const Key& key) {
        const auto found = std::ranges::find_if(m_List, std::bind_front(Equal(), std::cref(key)));
        return RemoveAt(static_cast<int>(found - m_List.begin()));
    }

    bool RemoveAt(int position) {
        if (!IsInRange(position)) return false;
        const auto removed = m_Pairs.extract(m_List[position]);  // Ends once both are in step.
        m_List.erase(m_List.begin() + position);
        return true;
    }

    void Clear() {
        m_List.clear();
        std::exchange(m_Pairs, {});
    }

    template <class Less = std::less<Key>>
    void Sort(Less less = {}) {
        Sort(0, GetCount(), less);
    }

    template <class Less = std::less<Key>>
    void Sort(int start, int count, Less less = {}) {
        if (start < 0 || count < 0 || count > GetCount() - start) {
            throw std::out_of_range("the range to sort is not inside the dictionary");
        }
        std::sort(m_List.begin() + start, m_List.begin() + start + count, less);
    }

    const Key& GetKey(int position) const { return m_List.at(position); }
    Value& GetValue(int position) { return m_Pairs.at(GetKey(position)); }
    const Value& GetValue(int position) const { return m_Pairs.at(GetKey(position)); }
    /// A copy, which stays good when the dictionary changes.
    Value GetValueSafe(int position) const { return GetValue(position); }

    std::optional<Key> GetTryKey(int position) const {
        return IsInRange(position) ? std::optional(GetKey(position)) : std::nullopt;
    }
    std::optional<Value> GetTryValue(int position) const {
        return IsInRange(position) ? std::optional(GetValue(position)) : std::nullopt;
    }

private:
    bool IsInRange(int position) const { return position >= 0 && position < GetCount(); }

    std::unordered_map<Key, Value, Hash, Equal> m_Pairs;
    std::vector<Key> m_List;
};

}  // namespace xgame
