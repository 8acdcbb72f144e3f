#pragma once

#include <deque>

#include "engine/base/FunctionRef.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace xgame::XGUI {

/// Where a chat's messages lie, one record a message, in the order of their insert indices. Each
/// message lies below the one before it, so the records in a band are found by halving, and
/// dropping the oldest moves the rest up in one step.
class ChatHistory {
public:
    /// Where a message lies, kept while its object is pooled.
    struct Record {
        int templateIndex = 0;
        int insertIndex = 0;
        /// Of the message's pivot in the content, and its size.
        engine::Vector3 pos;
        engine::Vector2 size;
        bool isCalculatePos = false;
    };

    int Size() const { return static_cast<int>(m_Records.size()); }
    bool IsEmpty() const { return m_Records.empty(); }
    /// The sum of the messages' heights.
    float GetHeight() const { return m_Height; }

    /// The record of that message, or null. Records move when others are added or dropped.
    const Record* Find(int insertIndex) const;
    /// Its position in the content.
    engine::Vector3 GetPos(const Record& record) const;

    /// A message not yet placed.
    void Add(int templateIndex, int insertIndex);
    /// Gives that message its place and size.
    void Place(int insertIndex, engine::Vector3 pos, engine::Vector2 size);
    /// Drops the oldest message, moves the others up by its height, and returns its index.
    int DropOldest();
    void Clear();

    /// The placed messages whose y, as `toBand` gives it, lies within [bottom, top], from the top
    /// down. `toBand` must keep the order of heights.
    void FindInBand(float top, float bottom, engine::FunctionRef<float(engine::Vector3)> toBand,
                    engine::FunctionRef<void(const Record&)> found) const;

private:
    std::deque<Record>::const_iterator LowerBound(int insertIndex) const;

    std::deque<Record> m_Records;
    /// Added to every y, so that dropping a message need not visit the others.
    float m_Shift = 0;
    float m_Height = 0;
};

}  // namespace xgame::XGUI
