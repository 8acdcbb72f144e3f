#pragma once

#include <vector>

#include "engine/canvas/batching/BatchPlan.h"
#include "engine/canvas/batching/PlacedMesh.h"

namespace engine {

class DrawList;
class Mesh;
struct DrawItem;

/// The one mesh of a sorting canvas, and the draw calls that it is cut into. A change costs as
/// little as it can: a graphic is rewritten where it lies if it still fits there, the mesh is
/// repacked if not, and batches are planned anew only when the plan cannot be patched.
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
        IndexRange vertices;
        IndexRange indices;

        BatchStyle::Role GetRole() const;
        bool CanShare(const Slot& other) const;
    };

    struct Batch {
        BatchStyle style;
        IndexRange indices;
    };

    Work Assess(size_t index, int& checksLeft);
    bool MoveToOwnStyle(size_t index);
    bool Fits(const Slot& slot) const;
    void Rewrite(const Slot& slot);
    void Repack();
    void Replan();

    std::vector<Slot> m_Slots;
    std::vector<Rect> m_Bounds;
    std::vector<size_t> m_Changed;
    bool m_IsListNew = false;
    int m_PatchesLeft = 0;
    BatchPlan m_Plan;
    std::vector<Batch> m_Batches;
    Ref<Mesh> m_Mesh;
};

}  // namespace engine
