/*
 * Groups elements into batches so that overlapping ones keep their drawing order. Make gives each
 * non-empty element a level, above those it overlaps and cannot share a call with, keeps one
 * example per batch of a level, and finally numbers the batches from the lowest level up. TryMove,
 * Reorder and InsertBatch then adjust the plan without making it anew. Overlap searches skip whole
 * runs of 32 elements and groups of 1024 by their bounds, which must therefore enclose the
 * elements in them.
 */
#include "engine/canvas/batching/BatchPlan.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr size_t kRunLength = 32;
constexpr size_t kGroupLength = kRunLength * kRunLength;

// Empty rectangles are left out on both sides; joined in, one could stretch the bounds to its own
// position.
void Widen(Rect& bounds, const Rect& more) {
    if (!more.IsEmpty()) bounds = bounds.IsEmpty() ? more : bounds.Union(more);
}

}  // namespace

// Hands out candidates below end in ascending order: every element of a run whose bounds overlap
// the area. The visitor still has to test the element's own bounds.
template <class Visit>
void BatchPlan::VisitNear(const Rect& area, size_t end, Visit visit) const {
    for (size_t group = 0; group < end; group += kGroupLength) {
        if (!m_GroupBounds[group / kGroupLength].Overlaps(area)) continue;
        for (size_t run = group; run < std::min(group + kGroupLength, end); run += kRunLength) {
            if (!m_RunBounds[run / kRunLength].Overlaps(area)) continue;
            for (size_t i = run; i < std::min(run + kRunLength, end); ++i) visit(i);
        }
    }
}

void BatchPlan::ForEachNear(const Rect& area, FunctionRef<void(size_t)> visit) const {
    VisitNear(area, m_Elements.size(), visit);
}

// Bounds only grow here. Once an element has moved away they are too wide, which costs visits but
// misses nothing; Make and Reorder begin them again from empty.
void BatchPlan::Enclose(size_t element, const Rect& bounds) {
    Widen(m_RunBounds[element / kRunLength], bounds);
    Widen(m_GroupBounds[element / kGroupLength], bounds);
}

void BatchPlan::Make(std::span<const Rect> bounds, CanShare canShare) {
    m_Elements.assign(bounds.size(), {});
    // One more than the number of full runs, to hold the remainder: 40 elements take 40 / 32 + 1 =
    // 2.
    m_RunBounds.assign(bounds.size() / kRunLength + 1, {});
    m_GroupBounds.assign(bounds.size() / kGroupLength + 1, {});
    // Levels are emptied, not removed, so their vectors keep their memory. NumberBatches therefore
    // stops at the first empty one.
    for (Level& level : m_Levels) level.examples.clear();
    m_Grid.Build(bounds);
    m_CellLevels.assign(m_Grid.GetCellCount(), {});

    for (size_t i = 0; i < bounds.size(); ++i) {
        if (bounds[i].IsEmpty()) continue;
        const int level = FindLevel(i, bounds, canShare);
        // A level is at most one above the highest in use, so adding a single one is enough.
        if (level == std::ssize(m_Levels)) m_Levels.emplace_back();

        std::vector<size_t>& examples = m_Levels[level].examples;
        const auto example = std::find_if(examples.begin(), examples.end(),
                                          [&](size_t other) { return canShare(i, other); });
        // Until NumberBatches runs, the batch is the place within the level. With no match it is
        // one past the end, the place that the push_back below fills.
        m_Elements[i] = {level, static_cast<int>(example - examples.begin())};
        if (example == examples.end()) examples.push_back(i);

        Enclose(i, bounds[i]);
        RecordInCells(i, level, canShare);
    }
    NumberBatches(canShare);
}

// An overlapping element that comes earlier must not be in a later batch, nor one that comes later
// in an earlier batch; sharing a batch is allowed. The new bounds are enclosed first and stay so
// even on refusal.
bool BatchPlan::Allows(size_t element, std::span<const Rect> bounds) {
    const Rect own = bounds[element];
    Enclose(element, own);
    const int batch = GetBatch(element);
    bool isAllowed = true;
    VisitNear(own, bounds.size(), [&](size_t other) {
        const int otherBatch = GetBatch(other);
        const bool isOutOfTurn = other < element ? otherBatch > batch : otherBatch < batch;
        if (isOutOfTurn && otherBatch != kNoBatch && bounds[other].Overlaps(own)) {
            isAllowed = false;
        }
    });
    return isAllowed;
}

bool BatchPlan::TryMove(size_t element, int batch, std::span<const Rect> bounds) {
    // Set before the test, because Allows reads the batch from the plan.
    const int before = std::exchange(m_Elements[element].batch, batch);
    if (Allows(element, bounds)) return true;
    m_Elements[element].batch = before;
    return false;
}

// The element now at place i stood at previousPlaces[i] and brings its level and batch along.
void BatchPlan::Reorder(std::span<const size_t> previousPlaces, std::span<const Rect> bounds) {
    m_Previous.swap(m_Elements);
    m_Elements.resize(previousPlaces.size());
    for (size_t i = 0; i < previousPlaces.size(); ++i)
        m_Elements[i] = m_Previous[previousPlaces[i]];
    std::ranges::fill(m_RunBounds, Rect());
    std::ranges::fill(m_GroupBounds, Rect());
    for (size_t i = 0; i < bounds.size(); ++i) Enclose(i, bounds[i]);
}

// Makes room for an empty batch: inserting at 1 turns the numbers 0, 1, 2 into 0, 2, 3.
void BatchPlan::InsertBatch(int batch) {
    for (Element& element : m_Elements) element.batch += element.batch >= batch ? 1 : 0;
    ++m_BatchCount;
}

int BatchPlan::FindLevel(size_t element, std::span<const Rect> bounds, CanShare canShare) const {
    const Rect own = bounds[element];
    // The highest level among those it overlaps, one higher if it cannot share their call: the
    // same whichever way they are visited, and however often.
    int level = 0;
    const auto rise = [&](size_t i) {
        const Element below = m_Elements[i];
        if (below.level >= level && below.batch != kNoBatch && bounds[i].Overlaps(own)) {
            level = below.level + (canShare(element, i) ? 0 : 1);
        }
    };
    // Judges a cell by its summary instead of its elements. Each recorded style is asked through
    // its example, and whatever did not fit among those counts as unable to share.
    const auto riseOverCell = [&](size_t cell) {
        const CellLevels& cellLevels = m_CellLevels[cell];
        for (int style = 0; style < cellLevels.styles; ++style) {
            const bool shares = canShare(element, cellLevels.examples[style]);
            level = std::max(level, cellLevels.levels[style] + (shares ? 0 : 1));
        }
        if (cellLevels.otherLevel >= 0) level = std::max(level, cellLevels.otherLevel + 1);
    };
    if (!m_Grid.VisitBefore(element, rise, riseOverCell)) VisitNear(own, element, rise);
    return level;
}

void BatchPlan::RecordInCells(size_t element, int level, CanShare canShare) {
    m_Grid.ForEachCrowdedCell(element, [&](size_t cell) {
        CellLevels& cellLevels = m_CellLevels[cell];
        for (int style = 0; style < cellLevels.styles; ++style) {
            if (canShare(element, cellLevels.examples[style])) {
                cellLevels.levels[style] = std::max(cellLevels.levels[style], level);
                // Ends the work on this cell only; the other cells are still visited.
                return;
            }
        }
        if (cellLevels.styles < CellLevels::kStyles) {
            cellLevels.examples[cellLevels.styles] = element;
            cellLevels.levels[cellLevels.styles++] = level;
        } else {
            cellLevels.otherLevel = std::max(cellLevels.otherLevel, level);
        }
    });
}

void BatchPlan::NumberBatches(CanShare canShare) {
    m_BatchCount = 0;
    const Level* below = nullptr;
    for (Level& level : m_Levels) {
        if (level.examples.empty()) break;
        // When the last batch below can share with the first one here, both get one number. Levels
        // of 2 and 3 batches then take 0 to 1 and 1 to 3, which makes 4 batches instead of 5.
        const bool continues = below && canShare(below->examples.back(), level.examples.front());
        level.firstBatch = continues ? m_BatchCount - 1 : m_BatchCount;
        m_BatchCount = level.firstBatch + static_cast<int>(level.examples.size());
        below = &level;
    }
    for (Element& element : m_Elements) {
        if (element.batch != kNoBatch) element.batch += m_Levels[element.level].firstBatch;
    }
}

}  // namespace engine
