#include "engine/canvas/batching/BatchedMesh.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/frame/DrawList.h"
#include "engine/world/SceneNode.h"

namespace engine {
namespace {

using Role = BatchStyle::Role;

/// Checking more moves than this against the plan takes longer than making a new one.
constexpr int kMaxMoveChecks = 16;

/// Hiding a mesh where it lies, or squeezing in a batch, makes a plan a little wasteful. After this
/// many such patches, or one for every few slots, a new one is made: a new plan costs every slot.
constexpr int kMinPatches = 32;
constexpr size_t kSlotsPerPatch = 8;

/// Below one step of a byte, so that only clear pixels stay out of a mask.
constexpr float kMaskAlphaCutoff = 0.002f;

/// Spare room that a batch and the mesh keep for graphics that move in or grow: a part of what
/// they hold, at least enough for a few captions, and whole triangles.
constexpr uint32_t kMinRoom = 3 * 64;
constexpr uint32_t kRoomShare = 8;

uint32_t RoomFor(size_t count) {
    const auto room = std::max(kMinRoom, static_cast<uint32_t>(count / kRoomShare));
    return room - room % 3;
}

constexpr size_t kNotListed = SIZE_MAX;

/// Shared by all canvases, so that repacking allocates nothing.
struct Scratch {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<bool> isStyled;
    std::vector<size_t> moved;
    std::vector<Rect> bounds;
    std::vector<size_t> rises;
    std::vector<size_t> before;
    std::vector<bool> isKept;
    std::vector<size_t> firstOfStyle;
};

/// Equal styles hash alike: the clip's corners are compared as numbers, so negative zeros are
/// made plain ones.
size_t HashStyle(const BatchStyle& style) {
    size_t hash = std::hash<const void*>{}(style.material.GetBlock());
    const auto mix = [&hash](size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
    };
    mix(std::hash<const void*>{}(style.texture.GetBlock()));
    mix(std::hash<const void*>{}(style.canvas.GetBlock()));
    mix(static_cast<size_t>(style.maskDepth) << 3 | static_cast<size_t>(style.role));
    if (style.clip) {
        for (const float corner :
             {style.clip->x, style.clip->y, style.clip->width, style.clip->height}) {
            mix(std::hash<float>{}(corner + 0.0f));
        }
    }
    // The handles' addresses differ in their middle bits; the table is indexed by the lowest.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccd;
    return hash ^ (hash >> 33);
}

/// Fills `moved` with the places that lie outside the longest rising run of `places`, in order:
/// those that changed their order with respect to the others.
void FindMoved(std::span<const size_t> places, std::vector<size_t>& moved) {
    // The ends of the best rising runs of each length, and the place before each in its run.
    std::vector<size_t>& rises = Immortal<Scratch>().rises;
    std::vector<size_t>& before = Immortal<Scratch>().before;
    rises.clear();
    before.assign(places.size(), kNotListed);
    for (size_t i = 0; i < places.size(); ++i) {
        const auto longer =
            std::ranges::lower_bound(rises, places[i], {}, [&](size_t end) { return places[end]; });
        if (longer != rises.begin()) before[i] = *(longer - 1);
        if (longer == rises.end()) {
            rises.push_back(i);
        } else {
            *longer = i;
        }
    }
    std::vector<bool>& isKept = Immortal<Scratch>().isKept;
    isKept.assign(places.size(), false);
    for (size_t i = rises.empty() ? kNotListed : rises.back(); i != kNotListed; i = before[i]) {
        isKept[i] = true;
    }
    moved.clear();
    for (size_t i = 0; i < places.size(); ++i) {
        if (!isKept[i]) moved.push_back(i);
    }
}

void ApplyMasking(const BatchStyle& style, DrawItem& item) {
    const bool closes = style.role == Role::ClosesMask;
    const int depth = std::min(style.maskDepth + (closes ? 1 : 0), int{StencilState::kSharedBits});
    item.clip = style.clip;
    item.writesColor = style.role == Role::Plain || style.role == Role::OpensMask;
    item.alphaCutoff = style.role == Role::Plain ? 0 : kMaskAlphaCutoff;
    item.stencil = {};
    if (style.role == Role::Plain && depth == 0) return;

    item.stencil = {.reference = static_cast<uint8_t>(depth), .test = Comparison::Equal};
    if (style.role != Role::Plain) {
        item.stencil.action = closes ? StencilAction::Decrement : StencilAction::Increment;
    }
}

}  // namespace

void BatchedMesh::Slot::Refresh() {
    shownBounds = mesh->bounds;
    shownVertexCount = static_cast<uint32_t>(mesh->GetShownVertices().size());
    shownIndexCount = static_cast<uint32_t>(mesh->GetShownIndices().size());
}

bool BatchedMesh::Slot::Fits() const {
    return closesMask ? mesh->GetShownVertices().size() <= vertices.count &&
                            mesh->GetShownIndices().size() <= indices.count
                      : shownVertexCount <= vertices.count && shownIndexCount <= indices.count;
}

// A slot that closes a mask is not marked when the mask changes.
uint32_t BatchedMesh::Slot::GetIndexCount() const {
    return closesMask ? static_cast<uint32_t>(mesh->GetShownIndices().size()) : shownIndexCount;
}

Role BatchedMesh::Slot::GetRole() const {
    return closesMask ? Role::ClosesMask : mesh->style.role;
}

void BatchedMesh::Clear() {
    for (const size_t index : m_Changed) m_Slots[index].isChanged = true;
    m_Changed.clear();
    m_Previous.swap(m_Slots);
    m_Slots.clear();
    m_PreviousPlaces.clear();
    m_IsListNew = true;
}

void BatchedMesh::Add(PlacedMesh& mesh) {
    const bool wasListed = mesh.slot < m_Previous.size() && m_Previous[mesh.slot].mesh == &mesh &&
                           !m_Previous[mesh.slot].closesMask;
    m_PreviousPlaces.push_back(wasListed ? mesh.slot : kNotListed);
    mesh.slot = m_Slots.size();
    m_Slots.push_back({&mesh});
    m_Slots.back().Refresh();
}

void BatchedMesh::CloseMask(const PlacedMesh& mask) {
    m_PreviousPlaces.push_back(kNotListed);
    m_Slots.push_back({.mesh = &mask, .closesMask = true});
}

bool BatchedMesh::Holds(const PlacedMesh& mesh) const {
    return mesh.slot < m_Slots.size() && m_Slots[mesh.slot].mesh == &mesh;
}

void BatchedMesh::MarkChanged(const PlacedMesh& mesh) {
    if (!Holds(mesh)) return;
    m_Changed.push_back(mesh.slot);
    m_Slots[mesh.slot].Refresh();
}

void BatchedMesh::Update() {
    const bool keepsList = !m_IsListNew || TryReorder();
    Work work = keepsList ? Work::Rewrite : Work::Replan;
    if (work != Work::Replan && HaveManyMoved()) work = Work::Replan;
    int checksLeft = kMaxMoveChecks;
    for (size_t i = 0; i < m_Changed.size() && work != Work::Replan; ++i) {
        work = std::max(work, Assess(m_Changed[i], checksLeft));
    }

    if (work == Work::Replan) {
        Replan();
        if (!keepsList || !KeepsBatches() || !RewriteInPlace()) {
            TakePlannedBatches();
            Repack();
        }
        // What they refer to need not wait for the next plan to be let go.
        m_PlannedStyles.clear();
    } else {
        for (size_t i = 0; i < m_Changed.size() && work == Work::Rewrite; ++i) {
            if (!Place(m_Changed[i])) work = Work::Repack;
        }
        if (work != Work::Rewrite) Repack();
    }
    m_Changed.clear();
    m_IsListNew = false;
}

void BatchedMesh::Submit(DrawList& list, DrawItem common) const {
    common.mesh = m_Mesh.Get();
    for (const Batch& batch : m_Batches) {
        const BatchStyle& style = batch.style;
        if (batch.shownIndices == 0 || !style.canvas || (style.texture.Id() != 0 && !style.texture))
            continue;
        common.range = batch.indices;
        common.material = (style.material ? style.material : Material::DefaultCanvas()).Get();
        common.texture = style.texture.Get();
        common.layer = style.canvas->GetNode().GetLayer();
        ApplyMasking(style, common);
        list.Add(common);
    }
}

int BatchedMesh::GetBatchCount() const {
    return static_cast<int>(
        std::count_if(m_Batches.begin(), m_Batches.end(),
                      [](const Batch& batch) { return batch.shownIndices > 0; }));
}

bool BatchedMesh::TryReorder() {
    const size_t count = m_Slots.size();
    if (!m_Mesh || m_Previous.size() != count || m_Bounds.size() != count ||
        std::ranges::count(m_PreviousPlaces, kNotListed) > 0) {
        return false;
    }
    std::vector<size_t>& moved = Immortal<Scratch>().moved;
    FindMoved(m_PreviousPlaces, moved);
    if (std::ssize(moved) > kMaxMoveChecks) return false;
    // The mesh keeps the old order, which those that moved leave.
    if (!moved.empty()) m_IsInOrder = false;

    std::vector<Rect>& bounds = Immortal<Scratch>().bounds;
    bounds.swap(m_Bounds);
    m_Bounds.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Slot& previous = m_Previous[m_PreviousPlaces[i]];
        Slot& slot = m_Slots[i];
        slot.vertices = previous.vertices;
        slot.indices = previous.indices;
        slot.batch = previous.batch;
        slot.shownIndices = previous.shownIndices;
        m_Bounds[i] = bounds[m_PreviousPlaces[i]];
        // Changes made before the list was new are looked at with those made since.
        if (previous.isChanged) m_Changed.push_back(i);
    }
    m_Plan.Reorder(m_PreviousPlaces, m_Bounds);
    for (const size_t index : moved) {
        if (!m_Plan.Allows(index, m_Bounds)) return false;
    }
    for (const size_t index : moved) {
        const int batch = m_Slots[index].batch;
        if (batch != BatchPlan::kNoBatch && !IsInOrder(index) && !MoveToEnd(index, batch))
            return false;
    }
    return true;
}

// Each move is checked against what lies near it, which in a pile is everything: when more moved
// than are checked, the plan is made anew without looking.
bool BatchedMesh::HaveManyMoved() const {
    if (m_Bounds.size() != m_Slots.size()) return false;
    int moved = 0;
    for (const size_t index : m_Changed) {
        if (m_Bounds[index] != m_Slots[index].GetBounds() && ++moved > kMaxMoveChecks) return true;
    }
    return false;
}

BatchedMesh::Work BatchedMesh::Assess(size_t index, int& checksLeft) {
    const PlacedMesh& mesh = *m_Slots[index].mesh;
    const int batch = m_Plan.GetBatch(index);
    if (batch == BatchPlan::kNoBatch) return mesh.bounds.IsEmpty() ? Work::Rewrite : Work::Replan;
    if (mesh.OpensMask()) return Work::Replan;
    if (mesh.bounds.IsEmpty()) {
        const bool isAlone = m_Slots[index].shownIndices == m_Batches[batch].shownIndices;
        return isAlone || --m_PatchesLeft < 0 ? Work::Replan : Work::Rewrite;
    }

    const bool isMoved = std::exchange(m_Bounds[index], mesh.bounds) != mesh.bounds;
    if (mesh.style != m_Batches[batch].style) {
        return --checksLeft >= 0 && MoveToOwnStyle(index) ? Work::Rewrite : Work::Replan;
    }
    if (isMoved && (--checksLeft < 0 || !m_Plan.Allows(index, m_Bounds))) return Work::Replan;
    return !isMoved || IsInOrder(index) ? Work::Rewrite : Work::Repack;
}

bool BatchedMesh::MoveToOwnStyle(size_t index) {
    const BatchStyle& style = m_Slots[index].mesh->style;
    for (int batch = 0; batch < m_Plan.GetBatchCount(); ++batch) {
        if (m_Batches[batch].style == style && m_Plan.TryMove(index, batch, m_Bounds)) return true;
    }
    if (--m_PatchesLeft < 0) return false;
    const int next = m_Plan.GetBatch(index) + 1;
    m_Plan.InsertBatch(next);
    for (Slot& slot : m_Slots) slot.batch += slot.batch >= next ? 1 : 0;
    // The new batch takes half the spare room at the end of the mesh, so that one after it still
    // finds some, and moves in and out of it repack the mesh only once in many.
    const uint32_t half = SpareIndices() / 2;
    const uint32_t room = half - half % 3;
    m_Batches.insert(m_Batches.begin() + next,
                     {.style = style, .indices = {m_FreeIndex, 0}, .room = room});
    m_FreeIndex += room;
    return m_Plan.TryMove(index, next, m_Bounds);
}

bool BatchedMesh::IsInOrder(size_t index) const {
    const Slot& own = m_Slots[index];
    bool isInOrder = true;
    m_Plan.ForEachNear(m_Bounds[index], [&](size_t other) {
        const Slot& slot = m_Slots[other];
        if (other == index || slot.batch != own.batch || !m_Bounds[other].Overlaps(m_Bounds[index]))
            return;
        if ((other < index) != (slot.indices.first < own.indices.first)) isInOrder = false;
    });
    return isInOrder;
}

bool BatchedMesh::CanGoLast(size_t index, int batch) const {
    bool canGoLast = true;
    m_Plan.ForEachNear(m_Bounds[index], [&](size_t other) {
        if (other > index && m_Slots[other].batch == batch &&
            m_Bounds[other].Overlaps(m_Bounds[index])) {
            canGoLast = false;
        }
    });
    return canGoLast;
}

bool BatchedMesh::Place(size_t index) {
    Slot& slot = m_Slots[index];
    const int batch = m_Plan.GetBatch(index);
    if (batch == BatchPlan::kNoBatch) return true;
    if (slot.batch == batch && slot.Fits()) {
        Rewrite(slot);
        return true;
    }
    return MoveToEnd(index, batch);
}

bool BatchedMesh::MoveToEnd(size_t index, int batch) {
    Slot& slot = m_Slots[index];
    const auto vertexCount = static_cast<uint32_t>(slot.mesh->GetShownVertices().size());
    const auto indexCount = static_cast<uint32_t>(slot.mesh->GetShownIndices().size());
    const bool needsVertices = vertexCount > slot.vertices.count;
    if ((needsVertices && vertexCount > SpareVertices()) || !CanGoLast(index, batch)) return false;
    Leave(slot);
    if (!MakeRoom(batch, indexCount)) return false;

    if (needsVertices) {
        slot.vertices = {m_FreeVertex, vertexCount};
        m_FreeVertex += vertexCount;
    }
    m_IsInOrder = false;
    Batch& target = m_Batches[batch];
    slot.indices = {target.indices.count, indexCount};
    slot.batch = batch;
    target.indices.count += indexCount;
    target.room -= indexCount;
    Rewrite(slot);
    return true;
}

// What it leaves behind draws nothing. At the end of its batch, it gives its room back, so that a
// graphic that moves to and fro between two batches uses up none.
void BatchedMesh::Leave(Slot& slot) {
    if (slot.batch == BatchPlan::kNoBatch) return;
    Batch& batch = m_Batches[slot.batch];
    std::ranges::fill(
        m_Mesh->EditIndices(batch.indices.first + slot.indices.first, slot.indices.count), 0);
    batch.shownIndices -= slot.shownIndices;
    if (slot.indices.first + slot.indices.count == batch.indices.count) {
        batch.indices.count -= slot.indices.count;
        batch.room += slot.indices.count;
    }
    slot.shownIndices = 0;
    slot.indices = {};
    slot.batch = BatchPlan::kNoBatch;
}

// A batch that has run out of room moves to the end of the mesh with as much room again as it
// holds, so that moving it costs, over the moves in that fill that room, a few indices each.
bool BatchedMesh::MakeRoom(int batch, uint32_t count) {
    Batch& target = m_Batches[batch];
    if (count <= target.room) return true;
    const uint32_t held = target.indices.count;
    // Whole triangles, as each of these is.
    const uint32_t room = std::max({count, held, kMinRoom});
    if (held + room > SpareIndices()) return false;

    const std::span<const uint32_t> indices = m_Mesh->GetIndices();
    const auto from = indices.begin() + target.indices.first;
    std::copy(from, from + held, m_Mesh->EditIndices(m_FreeIndex, held).begin());
    target.indices.first = m_FreeIndex;
    target.room = room;
    m_FreeIndex += held + room;
    return true;
}

void BatchedMesh::Rewrite(Slot& slot) {
    const std::span<Vertex> room = m_Mesh->EditVertices(slot.vertices.first, slot.vertices.count);
    const std::span<const Vertex> shown = slot.mesh->GetShownVertices();
    std::fill(std::copy(shown.begin(), shown.end(), room.begin()), room.end(), Vertex());

    Batch& batch = m_Batches[slot.batch];
    const std::span<uint32_t> indices =
        m_Mesh->EditIndices(batch.indices.first + slot.indices.first, slot.indices.count);
    const std::span<const uint32_t> own = slot.mesh->GetShownIndices();
    const uint32_t first = slot.vertices.first;
    std::fill(std::transform(own.begin(), own.end(), indices.begin(),
                             [=](uint32_t index) { return index + first; }),
              indices.end(), 0);
    const auto shownIndices = static_cast<uint32_t>(own.size());
    batch.shownIndices += shownIndices - std::exchange(slot.shownIndices, shownIndices);
}

void BatchedMesh::Replan() {
    m_PatchesLeft = std::max(kMinPatches, static_cast<int>(m_Slots.size() / kSlotsPerPatch));
    m_Bounds.clear();
    for (const Slot& slot : m_Slots) m_Bounds.push_back(slot.GetBounds());
    NumberStyles();
    m_Plan.Make(m_Bounds,
                [&](size_t a, size_t b) { return m_StyleNumbers[a] == m_StyleNumbers[b]; });

    m_PlannedStyles.resize(m_Plan.GetBatchCount());
    std::vector<bool>& isStyled = Immortal<Scratch>().isStyled;
    isStyled.assign(m_PlannedStyles.size(), false);
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        const int batch = m_Plan.GetBatch(i);
        if (batch == BatchPlan::kNoBatch || isStyled[batch]) continue;
        isStyled[batch] = true;
        m_PlannedStyles[batch] = m_Slots[i].mesh->style;
        m_PlannedStyles[batch].role = m_Slots[i].GetRole();
    }
}

// Slots share when their styles are equal and neither or both close a mask. Each slot's style is
// read once, against the first slot of each style that hashes to the same place.
void BatchedMesh::NumberStyles() {
    std::vector<size_t>& firstOfStyle = Immortal<Scratch>().firstOfStyle;
    const size_t places = std::bit_ceil(m_Slots.size() * 2 + 1);
    firstOfStyle.assign(places, kNotListed);
    m_StyleNumbers.resize(m_Slots.size());
    uint32_t styles = 0;
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        const Slot& slot = m_Slots[i];
        size_t place = (HashStyle(slot.mesh->style) * 2 + slot.closesMask) & (places - 1);
        for (;; place = (place + 1) & (places - 1)) {
            const size_t first = firstOfStyle[place];
            if (first == kNotListed) {
                firstOfStyle[place] = i;
                m_StyleNumbers[i] = styles++;
                break;
            }
            const Slot& other = m_Slots[first];
            if (other.closesMask == slot.closesMask && other.mesh->style == slot.mesh->style) {
                m_StyleNumbers[i] = m_StyleNumbers[first];
                break;
            }
        }
    }
}

void BatchedMesh::TakePlannedBatches() {
    m_Batches.assign(m_PlannedStyles.size(), {});
    for (size_t batch = 0; batch < m_Batches.size(); ++batch)
        m_Batches[batch].style = std::move(m_PlannedStyles[batch]);
}

// Slots that the new plan hides may still lie in a batch; they are emptied where they lie.
bool BatchedMesh::KeepsBatches() const {
    if (!m_IsInOrder || !m_Mesh || m_PlannedStyles.size() != m_Batches.size()) return false;
    for (size_t batch = 0; batch < m_Batches.size(); ++batch) {
        if (m_PlannedStyles[batch] != m_Batches[batch].style) return false;
    }
    for (size_t i = 0; i < m_Slots.size(); ++i) {
        const int batch = m_Plan.GetBatch(i);
        if (batch != m_Slots[i].batch && batch != BatchPlan::kNoBatch) return false;
    }
    return true;
}

// A mask's shape is also in the slot that closes it, which the mask's changes do not mark.
bool BatchedMesh::RewriteInPlace() {
    for (const size_t index : m_Changed) {
        const Slot& slot = m_Slots[index];
        if (slot.mesh->OpensMask() || !slot.Fits()) return false;
    }
    for (const size_t index : m_Changed) {
        if (m_Slots[index].batch != BatchPlan::kNoBatch) Rewrite(m_Slots[index]);
    }
    return true;
}

void BatchedMesh::Repack() {
    m_IsInOrder = true;
    const auto forEachDrawn = [&](const auto& visit) {
        for (size_t i = 0; i < m_Slots.size(); ++i) {
            const int batch = m_Plan.GetBatch(i);
            m_Slots[i].batch = batch;
            if (batch != BatchPlan::kNoBatch) visit(m_Slots[i], m_Batches[batch]);
        }
    };

    for (Batch& batch : m_Batches) batch.indices = {}, batch.shownIndices = 0;
    for (Slot& slot : m_Slots) slot.vertices = slot.indices = {}, slot.shownIndices = 0;
    forEachDrawn([](Slot& slot, Batch& batch) {
        slot.shownIndices = slot.GetIndexCount();
        slot.indices = {batch.indices.count, slot.shownIndices};
        batch.indices.count += slot.shownIndices;
        batch.shownIndices += slot.shownIndices;
    });
    uint32_t indexCount = 0;
    for (Batch& batch : m_Batches) {
        batch.indices.first = indexCount;
        batch.room = RoomFor(batch.indices.count);
        indexCount += batch.indices.count + batch.room;
    }
    m_FreeIndex = indexCount;

    Scratch& packed = Immortal<Scratch>();
    packed.vertices.clear();
    packed.indices.assign(indexCount + RoomFor(indexCount), 0);
    forEachDrawn([&](Slot& slot, Batch& batch) {
        const std::span<const Vertex> vertices = slot.mesh->GetShownVertices();
        const std::span<const uint32_t> indices = slot.mesh->GetShownIndices();
        const auto first = static_cast<uint32_t>(packed.vertices.size());
        slot.vertices = {first, static_cast<uint32_t>(vertices.size())};
        packed.vertices.insert(packed.vertices.end(), vertices.begin(), vertices.end());
        std::transform(indices.begin(), indices.end(),
                       packed.indices.begin() + batch.indices.first + slot.indices.first,
                       [=](uint32_t index) { return index + first; });
    });
    m_FreeVertex = static_cast<uint32_t>(packed.vertices.size());
    packed.vertices.resize(m_FreeVertex + std::max(RoomFor(m_FreeVertex), kMinRoom));
    if (!m_Mesh) m_Mesh = MakeAsset<Mesh>();
    m_Mesh->SetGeometry(packed.vertices, packed.indices);
}

uint32_t BatchedMesh::SpareVertices() const {
    return static_cast<uint32_t>(m_Mesh->GetVertices().size()) - m_FreeVertex;
}

uint32_t BatchedMesh::SpareIndices() const {
    return static_cast<uint32_t>(m_Mesh->GetIndices().size()) - m_FreeIndex;
}

}  // namespace engine
