#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/canvas/batching/OverlapGrid.h"
#include "engine/math/Rect.h"

namespace engine {

/// Sorts elements into few batches without changing the picture: one may be drawn out of turn only
/// past others that it does not overlap. Within a batch, elements keep their order.
class BatchPlan {
public:
    static constexpr int kNoBatch = -1;

    /// Whether two elements, given by index, can be drawn by one call.
    using CanShare = FunctionRef<bool(size_t, size_t)>;

    /// `bounds` has the elements in drawing order. Those with empty bounds get no batch.
    void Make(std::span<const Rect> bounds, CanShare canShare);

    /// Whether the plan is still right now that `element` has moved to its place in `bounds`. It
    /// looks only at the elements near it.
    bool Allows(size_t element, std::span<const Rect> bounds);

    /// Puts `element` into `batch`, if the picture stays the same.
    bool TryMove(size_t element, int batch, std::span<const Rect> bounds);
    /// Follows the elements to new places: the one now at `i` was at `previousPlaces[i]`.
    /// `bounds` is in the new order.
    void Reorder(std::span<const size_t> previousPlaces, std::span<const Rect> bounds);
    /// Adds an empty batch, before the one that has this number now.
    void InsertBatch(int batch);

    /// Calls `visit` with each element, in order, whose bounds in the last plan or since may
    /// overlap `area`, and with some others.
    void ForEachNear(const Rect& area, FunctionRef<void(size_t)> visit) const;

    int GetBatchCount() const { return m_BatchCount; }
    int GetBatch(size_t element) const { return m_Elements[element].batch; }

private:
    struct Element {
        /// One more than the highest overlapped element that it cannot share a call with.
        int level = 0;
        int batch = kNoBatch;
    };

    /// Elements of one level overlap only where they can share a call.
    struct Level {
        /// One element for each batch of the level.
        std::vector<size_t> examples;
        int firstBatch = 0;
    };

    /// What the elements planned so far in a crowded cell of the grid come to: the highest level
    /// of each style, with an element of it, and of those beyond the few styles kept. An element
    /// in that cell is planned as if it overlapped them all, which may cost a batch but never
    /// changes the picture.
    struct CellLevels {
        static constexpr int kStyles = 4;
        std::array<size_t, kStyles> examples{};
        std::array<int, kStyles> levels{};
        int styles = 0;
        int otherLevel = -1;
    };

    /// Calls `visit` with each element before `end` whose bounds may overlap `area`.
    template <class Visit>
    void VisitNear(const Rect& area, size_t end, Visit visit) const;
    /// Widens the bounds of the run and the group of `element` to take in `bounds`.
    void Enclose(size_t element, const Rect& bounds);
    int FindLevel(size_t element, std::span<const Rect> bounds, CanShare canShare) const;
    /// Adds the element, planned at `level`, to the crowded cells that it lies in.
    void RecordInCells(size_t element, int level, CanShare canShare);
    void NumberBatches(CanShare canShare);

    std::vector<Element> m_Elements;
    /// Room for `Reorder`, kept so that it allocates nothing.
    std::vector<Element> m_Previous;
    std::vector<Level> m_Levels;
    /// Around each run of neighbouring elements, which mostly are neighbours on screen too, and
    /// around each group of runs, so that finding what lies near one element takes few steps.
    std::vector<Rect> m_RunBounds;
    std::vector<Rect> m_GroupBounds;
    /// What each element may overlap while a plan is made, when elements far apart in the order
    /// lie near each other on screen.
    OverlapGrid m_Grid;
    std::vector<CellLevels> m_CellLevels;
    int m_BatchCount = 0;
};

}  // namespace engine
