/*
 * Keeps message records sorted by insert index, with each y stored relative to a common shift. Add
 * makes an unplaced record, Place gives it position and size, and DropOldest changes the shift
 * instead of the other records. Readers get true positions through GetPos, and the total height is
 * kept up to date along the way.
 */
#include "ui/views/lists/ChatHistory.h"

#include <algorithm>

namespace xgame::XGUI {

std::deque<ChatHistory::Record>::const_iterator ChatHistory::LowerBound(int insertIndex) const {
    // Insert indices are mostly consecutive, so the record is mostly where that says.
    if (!m_Records.empty()) {
        // The subtraction is unsigned on purpose. With 5 in front, index 7 guesses 2, while index
        // 3 wraps to a huge number and fails the size test.
        const auto guess = static_cast<std::size_t>(insertIndex) -
                           static_cast<std::size_t>(m_Records.front().insertIndex);
        if (guess < m_Records.size() && m_Records[guess].insertIndex == insertIndex) {
            return m_Records.begin() + static_cast<std::ptrdiff_t>(guess);
        }
    }
    // Gaps in the indices make the guess miss; the order still allows a binary search, which
    // yields the insertion place for an unknown index.
    return std::ranges::lower_bound(m_Records, insertIndex, {}, &Record::insertIndex);
}

const ChatHistory::Record* ChatHistory::Find(int insertIndex) const {
    const auto found = LowerBound(insertIndex);
    return found != m_Records.end() && found->insertIndex == insertIndex ? &*found : nullptr;
}

engine::Vector3 ChatHistory::GetPos(const Record& record) const {
    return {record.pos.x, record.pos.y + m_Shift, record.pos.z};
}

void ChatHistory::Add(int templateIndex, int insertIndex) {
    const auto at = LowerBound(insertIndex);
    // A known index keeps its record, with its place and size.
    if (at != m_Records.end() && at->insertIndex == insertIndex) return;
    // The stored y is relative to the shift, as for every record.
    m_Records.insert(
        at, {.templateIndex = templateIndex, .insertIndex = insertIndex, .pos = {0, -m_Shift, 0}});
}

void ChatHistory::Place(int insertIndex, engine::Vector3 pos, engine::Vector2 size) {
    const auto found = LowerBound(insertIndex);
    if (found == m_Records.end() || found->insertIndex != insertIndex) return;
    Record& record = m_Records[found - m_Records.begin()];
    // Adding the difference lets a message be placed again: going from height 40 to 60 adds 20. An
    // unplaced record has size 0 and so adds its full height.
    m_Height += size.y - record.size.y;
    // With a shift of 30, a y of -100 is stored as -130, and GetPos gives -100 again.
    record.pos = {pos.x, pos.y - m_Shift, pos.z};
    record.size = size;
    record.isCalculatePos = true;
}

int ChatHistory::DropOldest() {
    // The caller must make sure there is a record, as front of an empty deque is undefined.
    const Record oldest = m_Records.front();
    m_Records.pop_front();
    m_Height -= oldest.size.y;
    m_Shift += oldest.size.y;
    // Starting again from exact zeros keeps rounding errors of many additions from carrying over.
    if (m_Records.empty()) m_Shift = m_Height = 0;
    return oldest.insertIndex;
}

void ChatHistory::Clear() {
    m_Records.clear();
    m_Shift = m_Height = 0;
}

void ChatHistory::FindInBand(float top, float bottom,
                             engine::FunctionRef<float(engine::Vector3)> toBand,
                             engine::FunctionRef<void(const Record&)> found) const {
    // Messages not yet placed stand at the ends, where a message is being shown.
    auto begin = m_Records.begin();
    auto end = m_Records.end();
    while (begin != end && !begin->isCalculatePos) ++begin;
    while (end != begin && !(end - 1)->isCalculatePos) --end;
    const auto bandY = [&](const Record& record) { return toBand(GetPos(record)); };
    // The halving needs y to fall along the range, which is why unplaced records were trimmed off.
    // For a band from 0 to -100 and heights 50, 0, -60, -120 it lands on 0, and the loop reports 0
    // and -60.
    auto at =
        std::partition_point(begin, end, [&](const Record& record) { return bandY(record) > top; });
    for (; at != end; ++at) {
        if (!at->isCalculatePos) continue;
        const float y = bandY(*at);
        if (y < bottom) break;
        // The callback must not add or drop records, since that would invalidate the iterators in
        // use here.
        if (y <= top) found(*at);
    }
}

}  // namespace xgame::XGUI
