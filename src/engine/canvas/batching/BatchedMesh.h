#pragma once

#include <vector>

#include "engine/canvas/batching/BatchPlan.h"
#include "engine/canvas/batching/PlacedMesh.h"

namespace engine {

class DrawList;
class Mesh;
struct DrawItem;

/// The one mesh of a sorting canvas, and the draw calls that it is cut into. A change costs as
/// little as it can: a graphic is rewritten where it lies if it still fits there, or else moved to
/// the end of its batch, into room that each batch keeps spare; a batch whose room runs out moves
/// to the spare room at the end of the mesh, and the mesh is repacked when that runs out too.
/// Batches are planned anew only when the plan cannot be patched, and a new plan that keeps each
/// graphic in its batch leaves the mesh where it lies. Triangles that a graphic leaves behind are
/// made empty, so that they draw nothing.
class BatchedMesh {
public:
    /// Starts a new list. What is added must stay alive until the next `Clear`, or else `Update`
    /// and `MarkChanged` must not be called.
    void Clear();
    void Add(PlacedMesh& mesh);
    /// After the last mesh below a stencil mask, takes the mask's shape out of the stencil again.
    void CloseMask(const PlacedMesh& mask);

    bool Holds(const PlacedMesh& mesh) const;
    void MarkChanged(const PlacedMesh& mesh);
    void Update();

    /// Adds an item for each batch, with the placement and the sorting of `common`.
    void Submit(DrawList& list, DrawItem common) const;
    int GetBatchCount() const;

private:
    /// In order of cost; each includes those before it.
    enum class Work { Rewrite, Repack, Replan };

    struct Slot {
        const PlacedMesh* mesh;
        bool closesMask = false;
        /// Its room in the mesh, which may hold more than it shows; its indices count from the
        /// first of its batch's, so that a batch moves without its slots.
        IndexRange vertices;
        IndexRange indices;
        /// The batch in whose room its indices lie, and how many of them it shows.
        int batch = BatchPlan::kNoBatch;
        uint32_t shownIndices = 0;
        /// Whether it changed before the list was made anew.
        bool isChanged = false;
        /// What its mesh showed when it was listed or last changed, so that a pass over all
        /// slots reads them in a row rather than from every mesh.
        Rect shownBounds;
        uint32_t shownVertexCount = 0;
        uint32_t shownIndexCount = 0;

        void Refresh();
        Rect GetBounds() const { return closesMask ? mesh->bounds : shownBounds; }
        uint32_t GetIndexCount() const;
        /// Whether what its mesh shows fits into its room.
        bool Fits() const;
        BatchStyle::Role GetRole() const;
    };

    struct Batch {
        BatchStyle style;
        /// What is drawn: from its first index to the end of the last slot moved in.
        IndexRange indices;
        /// Spare indices after those.
        uint32_t room = 0;
        /// The indices that its slots show; with none it makes no draw call.
        uint32_t shownIndices = 0;
    };

    /// Keeps the plan and the mesh for a new list that holds the same slots with few of them in
    /// another order; false when it cannot.
    bool TryReorder();
    /// Whether more slots moved than `Assess` would check before it gave up.
    bool HaveManyMoved() const;
    Work Assess(size_t index, int& checksLeft);
    bool MoveToOwnStyle(size_t index);
    /// Whether the slots of its batch that it overlaps lie in the mesh in their drawing order.
    bool IsInOrder(size_t index) const;
    /// Whether the slot could be drawn after all the others of `batch`.
    bool CanGoLast(size_t index, int batch) const;
    /// Each returns false when it needs room that is not there.
    bool Place(size_t index);
    bool MoveToEnd(size_t index, int batch);
    /// Takes the slot out of the batch whose room it lies in.
    void Leave(Slot& slot);
    bool MakeRoom(int batch, uint32_t count);
    void Rewrite(Slot& slot);
    void Repack();
    /// Makes a new plan; the batches follow it either in place, where the mesh already lies as
    /// it wants, or once taken and packed.
    void Replan();
    /// Gives each slot a number that it shares with exactly the slots it may share a draw call
    /// with, so that planning compares numbers rather than reading every graphic's style.
    void NumberStyles();
    /// Whether the mesh lies as the new plan wants it: each batch with the same style, and each
    /// slot in its batch, in drawing order.
    bool KeepsBatches() const;
    /// Rewrites the changed slots where they lie, unless one no longer fits there.
    bool RewriteInPlace();
    void TakePlannedBatches();
    uint32_t SpareVertices() const;
    uint32_t SpareIndices() const;

    std::vector<Slot> m_Slots;
    /// The list before the last `Clear`, and the place there of each slot listed since.
    std::vector<Slot> m_Previous;
    std::vector<size_t> m_PreviousPlaces;
    std::vector<Rect> m_Bounds;
    /// Each slot's number from `NumberStyles`, while a plan is made.
    std::vector<uint32_t> m_StyleNumbers;
    std::vector<size_t> m_Changed;
    bool m_IsListNew = false;
    int m_PatchesLeft = 0;
    BatchPlan m_Plan;
    std::vector<Batch> m_Batches;
    /// The styles of the batches of a new plan, while the mesh is fitted to it.
    std::vector<BatchStyle> m_PlannedStyles;
    /// Whether each batch holds its slots in the mesh in drawing order, as packing leaves them.
    bool m_IsInOrder = false;
    /// The spare room at the end of the mesh, for slots that outgrow theirs and for new batches.
    uint32_t m_FreeVertex = 0;
    uint32_t m_FreeIndex = 0;
    Ref<Mesh> m_Mesh;
};

}  // namespace engine
